// The row counts from the items' saved state and watches the running item every frame.
#include "research/UnlockedItem.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/StudyItemUI.h"
#include "research/StudyJobs.h"
#include "research/StudyUI.h"

namespace Oxbeam {

// Shows a built site's row in one of two states: a done/total count over the site's research
// items, or the name, time left and bar of the item being researched. Init counts first and then
// lets ShowRunning replace the count; from then on Update redraws the time each frame while
// isstudy and studyitem are both set. The two refresh events move the row between these states,
// and OnRecycle drops the pointers because the row is pooled and reused.
void UnlockedItem::Awake() {
  PoolObj::Awake();
  w_ = PanelWidgets(GetGameObject(), PoolName);
  count_ = w_.TextAt("Count");
  bar_ = w_.ImageAt("Bar/Fill");
  w_.OnClick("Button_study", [this] { openStudyItemUI(); });
}

void UnlockedItem::OnRecycle() {
  BuildingData = nullptr;
  studyitem = nullptr;
  isstudy = false;
}

void UnlockedItem::Init(BuildingTData* site) {
  BuildingData = site;
  isstudy = false;
  studyitem = nullptr;
  if (!site) return;
  w_.SetIcon("Icon", site->PreviewPictureNamesmall);
  w_.SetLocalized("Name", site->Researchname);
  w_.SetLocalized("Des", site->ResearchDes);
  Count();
  ShowRunning();
}

void UnlockedItem::Count() {
  MaxItemnum = 0;
  Itemnum = 0;
  for (const ResearchItemData* item :
       GameEntry::Data()->GetResearchItemList(BuildingData->Researchname)) {
    ++MaxItemnum;
    if (item->Studyed()) ++Itemnum;
  }
  if (count_) count_->SetText(std::to_string(Itemnum) + "/" + std::to_string(MaxItemnum));
  if (bar_) bar_->SetFillAmount(PanelWidgets::Part(Itemnum, MaxItemnum));
  w_.SetActive("ItemName", false);
}

void UnlockedItem::ShowRunning() {
  DataManager* data = GameEntry::Data();
  // StudyingNum counts free slots, so any value but 0 means that nothing is being researched.
  if (!BuildingData || data->StudyingNum() != 0) return;
  ResearchItemData* item = data->GetResearchItemData(data->StudyID());
  // The item's BuildingID is matched against the site's Researchname, so another site's running
  // item leaves this row on its count.
  if (!item || item->BuildingID != BuildingData->Researchname || !StudyJobs::Running(*item)) return;
  studyitem = item;
  isstudy = true;
  w_.SetActive("ItemName", true);
  w_.SetLocalized("ItemName", item->ID);
  Update();
}

void UnlockedItem::Update() {
  if (!isstudy || !studyitem) return;
  double remain = studyitem->RemainUpgradeTime();
  if (count_) count_->SetText(Util::Time2String(remain));
  // Uses the time left, not the time spent: 30 seconds left of 120 pass 30 and 120.
  if (bar_) bar_->SetFillAmount(PanelWidgets::Part(remain, studyitem->BuildTime));
}

void UnlockedItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (!BuildingData) return;
  if (eventID == EventID::RefreshStudyItem) {
    ShowRunning();
  } else if (eventID == EventID::RefreshStudyItemNum) {
    // Cleared before counting, or the next Update would write the time over the count.
    isstudy = false;
    studyitem = nullptr;
    Count();
  }
}

void UnlockedItem::openStudyItemUI() {
  if (!BuildingData) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  // BID has to be set before StudyItemUI opens, since it names the tree to show.
  if (StudyUI* overview = GameEntry::UI()->GetUI<StudyUI>())
    overview->BID = BuildingData->Researchname;
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<StudyItemUI>(UILevel::PopUI);
}

KEEL_REGISTER_COMPONENT(UnlockedItem);

}  // namespace Oxbeam
