// Rows come from their pools and go back to them whenever the overview is rebuilt or closed.
#include "research/StudyUI.h"

#include "construction/LockedItem.h"
#include "construction/UnlockItemBuild.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/ui/LayoutGroup.h"
#include "research/UnlockedItem.h"
#include "research/WalletHeader.h"

namespace Oxbeam {
namespace {
// Splits the sites fetched at opening into an upper and a lower list and remembers each row taken
// from a pool in one of three vectors, by row type. RefreshBuilding only appends, so ReturnRows
// has to run before it, as it does at opening and on RefreshStudyUI. A RefreshMoney event repaints
// just the wallet header and leaves the rows alone.
constexpr const char* kUpperList = "Bg/List/Content/UnlockedList";
constexpr const char* kLowerList = "Bg/List/Content/LockedList";

// The vector is cleared along with the recycling, because a returned row may be handed out again
// and must not be recycled twice.
template <typename Row>
void ReturnAll(std::vector<Row*>& rows) {
  for (Row* row : rows) row->RecycleSelf();
  rows.clear();
}

// Returns null when the parent is missing or the pool gives no row. Only real rows enter the
// vector, so ReturnAll needs no null check.
template <typename Row>
Row* Take(const char* pool, keel::GameObject* parent, std::vector<Row*>& rows) {
  Row* row = parent ? GameEntry::Pool()->CreateObj<Row>(pool, parent) : nullptr;
  if (row) rows.push_back(row);
  return row;
}
}  // namespace

void StudyUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<StudyUIData>(uiData);
  WalletHeader::Bind(w_, "Bg/Wallet");
  w_.OnClick("Bg/Header/CloseBtn", [this] {
    GameEntry::Audio()->PlaySound("TX_Sn_button");
    CloseNow();
  });
}

void StudyUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  buildingList = GameEntry::Data()->GetAllStudyListData();
  RefreshData();
  ReturnRows();
  RefreshBuilding();
}

void StudyUI::RefreshData() {
  WalletHeader::RefreshData(w_, "Bg/Wallet");
}

void StudyUI::ReturnRows() {
  ReturnAll(UnlockedItemList);
  ReturnAll(LockedItemList);
  ReturnAll(UnlockedItembuildList);
}

// Works on the buildingList read by OnOpen; the site objects are asked again for level and
// construction state, so a rebuild moves a site whose state has changed.
void StudyUI::RefreshBuilding() {
  keel::GameObject* upper = w_.Object(kUpperList);
  keel::GameObject* lower = w_.Object(kLowerList);
  for (BuildingTData* site : buildingList) {
    // The level is tested first, so a site at level 1 or higher stays in the upper list even while
    // building() is true.
    if (site->CurrentLv() > 0) {
      if (auto* row = Take(UnlockedItem::PoolName, upper, UnlockedItemList)) row->Init(site);
    } else if (site->building()) {
      if (auto* row = Take(UnlockItemBuild::PoolName, lower, UnlockedItembuildList))
        row->Init(site);
    } else if (auto* row = Take(LockedItem::PoolName, lower, LockedItemList)) {
      row->Init(site);
    }
  }
  // The title belongs to both kinds of lower row and is hidden when neither exists.
  w_.SetActive("Bg/List/Content/LockedTitle",
               !LockedItemList.empty() || !UnlockedItembuildList.empty());
  if (keel::GameObject* content = w_.Object("Bg/List/Content"))
    keel::LayoutGroup::RebuildLayout(content);
}

void StudyUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshMoney) {
    RefreshData();
  } else if (eventID == EventID::RefreshStudyUI) {
    ReturnRows();
    RefreshBuilding();
  }
}

void StudyUI::OnClose() {
  UIBase::OnClose();
  ReturnRows();
}

}  // namespace Oxbeam
