// The running research is read from the slot at opening; its end goes through the same
// research end as the main screen's.
#include "research/StudyBusy.h"

#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "research/StudyJobs.h"

namespace Oxbeam {

void StudyBusy::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<StudyBusyData>(uiData);
  price_ = w_.TextAt("Bg/Button_Finish/Price/Num");
  time_ = w_.TextAt("Bg/TimeBox/Time");
  w_.OnClick("Bg/Header/CloseBtn", [this] { Leave(Exit::PopOut); });
  w_.OnClick("Bg/Button_Finish", [this] { Finish(); });
}

void StudyBusy::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  std::string id = GameEntry::Data()->StudyID();
  data = GameEntry::Data()->GetResearchItemData(id);
  if (!data) {
    keel::Log::Error("StudyBusy: the research slot names no research item (" + id + ")");
    return;
  }
  w_.SetIcon("Bg/Icon", data->IconName);
  w_.SetLocalized("Bg/Name", data->ID);
  w_.SetLocalized("Bg/State", "研究中");
  Update();
}

void StudyBusy::Update() {
  if (IsClosing()) return;
  if (!data || !StudyJobs::Running(*data)) {
    Leave(Exit::PopOut);
    return;
  }
  double remain = data->RemainUpgradeTime();
  if (price_) price_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  if (time_) time_->SetText(Util::Time2String(remain));
  if (remain <= 0) Leave(Exit::PopOut);
}

void StudyBusy::Finish() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (!data || IsClosing()) return;
  if (StudyJobs::FinishEarly(data->ID) != StudyJobs::Early::Short) CloseNow();
}

void StudyBusy::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  price_ = time_ = nullptr;
}

}  // namespace Oxbeam
