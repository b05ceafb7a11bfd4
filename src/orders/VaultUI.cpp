// The vault's price is its own list at the level, never reduced; its upgrade ends on the vault's
// watcher or, paid with diamonds, through the same upgrade end.
#include "orders/VaultUI.h"

#include "construction/BuildBusy.h"
#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "platform/Platform.h"
#include "rewards/GetMoneyUI.h"

namespace Oxbeam {
namespace {
// A tap on a site opens this panel once the camera has arrived.
[[maybe_unused]] const bool kOpens = BuildingManage::SetPanelOpener(
    SitePanel::Vault, [] { GameEntry::UI()->OpenUI<VaultUI>(UILevel::PopUI); });

void Play(const char* sound) {
  GameEntry::Audio()->PlaySound(sound);
}
}  // namespace

double VaultUI::CapacityAt(const BuildingTData& vault, int level) {
  // Handled first because the clamp below takes size() - 1, which would wrap around on an empty
  // list.
  if (vault.Capacity.empty()) {
    keel::Log::Error("金库没有Capacity");
    return GameEntry::Data()->MoneyLimit();
  }
  // Levels below 1 read entry 0, as a negative number must not reach the unsigned index. With five
  // entries, level 3 reads index 2, while level 7 gives index 6, which is logged and pulled back
  // to 4.
  std::size_t index = level >= 1 ? static_cast<std::size_t>(level - 1) : 0;
  if (index >= vault.Capacity.size()) {
    keel::Log::Error("金库的Capacity没有第" + std::to_string(index) + "项");
    index = vault.Capacity.size() - 1;
  }
  return vault.Capacity[index];
}

double VaultUI::UpgradePrice(const BuildingTData& vault, int level) {
  // The same index rule as in CapacityAt: levels 0 and 1 both read the first price.
  std::size_t index = level >= 1 ? static_cast<std::size_t>(level - 1) : 0;
  if (index < vault.UpPrice.size()) return vault.UpPrice[index];
  keel::Log::Error("金库的UpPrice没有第" + std::to_string(index) + "项");
  return 0;
}

void VaultUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<VaultUIData>(uiData);
  list_ = w_.Object("Bg/List");
  waitBox_ = w_.Object("Bg/List/WaitBox");
  w_.OnClick("Bg/Header/CloseBtn", [this] { OnCloseClick(); });
  // All four list buttons are wired here, whatever the vault's state; RefreshUI decides which one
  // of them, if any, can be seen.
  w_.OnClick("Bg/List/Button_upgrade", [this] { builded(); });
  w_.OnClick("Bg/List/Button_hui", [this] { OpenMoneyUI(); });
  w_.OnClick("Bg/List/Button_finish", [this] { finishbuild(); });
  w_.OnClick("Bg/List/Button_unloclk", [this] { unlockTo(); });
}

void VaultUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnOpen(uiData);
  // Paired with the CloseHalfUI event that OnClose sends.
  GameEntry::Event()->Send(EventID::openHalfUI);
  if (bg_) GameEntry::Util()->DoMoveUp(bg_);
  vaultData = GameEntry::Data()->GetBuildingTData(Sites::Vault);
  // Without vault data the panel stays open but unfilled. The handlers that need the data test for
  // null themselves, and the close button still works.
  if (!vaultData) return;
  w_.SetIcon("Bg/Picture", vaultData->PreviewPictureNameBig);
  w_.SetIcon("Bg/Header/Icon", vaultData->IconName);
  RefreshUI();
}

// Redraws from scratch: everything that depends on the state is hidden, then exactly one state is
// shown, tested in this order: top level, upgrade running, research missing, ready to buy. A new
// state-dependent widget must join the hide list, or it stays visible after the state changes.
void VaultUI::RefreshUI() {
  w_.Hide({"Bg/ResearchBox", "Bg/LvBox/Arrow", "Bg/List/Button_hui", "Bg/List/Button_upgrade",
           "Bg/List/Button_unloclk", "Bg/List/WaitBox", "Bg/List/Button_finish", "Bg/Finished",
           "Bg/Des1", "Bg/Des2", "Bg/LvBox/NextBox", "Bg/MaxText"});
  // Undoes the shift made for the research box by an earlier refresh.
  if (list_) list_->GetTransform().SetLocalPosition(kListPos);
  if (!vaultData) return;
  int level = vaultData->CurrentLv();
  w_.SetText("Bg/LvBox/Now/Lv", Util::Num2Roman(level));
  w_.SetText("Bg/LvBox/Now/Limit/Num", UtilExtension::double2String(CapacityAt(*vaultData, level)));
  // Returns before the lines that look up level + 1, which has no meaning at the top level.
  if (level >= vaultData->MaxLv()) {
    w_.SetActive("Bg/MaxText", true);
    w_.SetActive("Bg/Finished", true);
    w_.SetActive("Bg/Des2", true);
    return;
  }
  w_.SetActive("Bg/LvBox/NextBox", true);
  w_.SetText("Bg/LvBox/NextBox/Limit/Num",
             UtilExtension::double2String(CapacityAt(*vaultData, level + 1)));
  w_.SetActive("Bg/LvBox/Arrow", true);
  w_.SetText("Bg/LvBox/NextBox/LvNext", Util::Num2Roman(level + 1));
  if (vaultData->Upgradeing()) {
    w_.SetActive("Bg/List/Button_finish", true);
    // The wait box must be active before Update is called, because Update returns while it is
    // hidden. Calling it here fills in the bar and time at once instead of leaving old values
    // until the next frame.
    w_.SetActive("Bg/List/WaitBox", true);
    Update();
    return;
  }
  w_.SetActive("Bg/Des1", true);
  std::string relyon = UpgradeRules::RelyonAt(*vaultData, level);
  if (!UpgradeRules::RequirementMet(relyon)) {
    w_.SetActive("Bg/ResearchBox", true);
    w_.SetLocalized("Bg/ResearchBox/Tip",
                    "需要完成研究：" + UpgradeRules::RequiredResearch(relyon));
    w_.SetActive("Bg/List/Button_unloclk", true);
    // Moves the list 36 units down, from y -248 to -284, to make room for the research box.
    if (list_) list_->GetTransform().SetLocalPosition(kListPosResearch);
    return;
  }
  // Having exactly the price is enough: with a price of 500, money of 500 shows Button_upgrade and
  // 499 shows Button_hui. Each button has its own price text, so the path is built from the chosen
  // one.
  double price = UpgradePrice(*vaultData, level);
  const char* button =
      GameEntry::Data()->Money() >= price ? "Bg/List/Button_upgrade" : "Bg/List/Button_hui";
  w_.SetActive(button, true);
  w_.SetText(std::string(button) + "/Price/Num", UtilExtension::double2String(price));
}

void VaultUI::Update() {
  // The wait box is active only in the running state drawn by RefreshUI, so in other states this
  // costs a few checks per call.
  if (!vaultData || !vaultData->Upgradeing() || !waitBox_ || !waitBox_->ActiveSelf()) return;
  double remain = vaultData->RemainUpgradeTime();
  float total = vaultData->UpTime();
  // The bar shows the time already run: with 600 in total and 150 remaining, Part receives 450 and
  // 600.
  w_.SetFill("Bg/List/WaitBox/WaitBar/Fill", PanelWidgets::Part(total - remain, total));
  w_.SetText("Bg/List/WaitBox/Time", Util::Time2String(remain));
  // The finish price is worked out from the remaining time on each call, so the number and the
  // button's usable look follow the timer and the diamond balance.
  w_.SetText("Bg/List/Button_finish/Price/Num",
             UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  w_.SetUsable("Bg/List/Button_finish",
               GameEntry::Data()->Diamond() >= UpgradeRules::DealDnum(remain));
}

void VaultUI::builded() {
  Play("TX_Sn_button");
  if (!vaultData || IsClosing()) return;
  int level = vaultData->CurrentLv();
  // The state may have changed since the button was drawn, so the conditions RefreshUI used are
  // tested again; if one fails, the panel is redrawn to match.
  if (level >= vaultData->MaxLv() || vaultData->Upgradeing() ||
      !UpgradeRules::RequirementMet(UpgradeRules::RelyonAt(*vaultData, level))) {
    keel::Log::Warning("金库: its level upgrade cannot start now");
    RefreshUI();
    return;
  }
  DataManager* data = GameEntry::Data();
  double price = UpgradePrice(*vaultData, level);
  if (data->Money() < price) {
    GameEntry::Tips()->ShowTips("钱不够了");
    Play("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<GetMoneyUI>(UILevel::PopUI);
    return;
  }
  // Checked before anything is paid or stored, so a refusal for lack of a free slot costs the
  // player nothing.
  if (!UpgradeRules::SlotFree()) {
    Play("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<BuildBusy>(UILevel::PopUI);
    return;
  }
  // The start time is stored before the upgrade is marked as running, so whoever sees the mark
  // also finds the new time and not that of an earlier upgrade.
  vaultData->SetBeginUpGradeTime(Platform::Now());
  data->UseMoney(price);
  vaultData->SetUpgradeing(true);
  data->SetbuildingNum(0);
  // DoEvent compares this ID when BuildingUpFinish arrives, to tell whether the finished upgrade
  // was the vault's.
  data->SetbuildingID(Sites::Vault);
  // Sent once all the upgrade's fields are set, so listeners that redraw on it see the upgrade as
  // running.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  RefreshUI();
}

// Reached from the button shown when the money is short. It gives only the tip; GetMoneyUI is
// opened by builded, when the money turns out too low at the tap itself.
void VaultUI::OpenMoneyUI() {
  Play("TX_Sn_button");
  GameEntry::Tips()->ShowTips("钱不够了");
}

void VaultUI::finishbuild() {
  Play("TX_Sn_button");
  // A tap during the closing animation is ignored, so it cannot finish the upgrade from a panel on
  // its way out.
  if (!vaultData || IsClosing()) return;
  // The vault's upgrade end sends BuildingUpFinish, which refreshes this panel.
  if (UpgradeRules::FinishEarly(Sites::Vault) == UpgradeRules::Finish::Refused) RefreshUI();
}

void VaultUI::unlockTo() {
  if (!vaultData || IsClosing()) return;
  // The requirement is read again for the current level, the same way RefreshUI found the research
  // named in the tip.
  std::string relyon = UpgradeRules::RelyonAt(*vaultData, vaultData->CurrentLv());
  UpgradeRules::GoToResearch(Sites::Vault, UpgradeRules::RequiredResearch(relyon));
  // Leaves through CloseNow and not through the slide that OnCloseClick uses, as the player is
  // being sent on to the research.
  CloseNow();
}

void VaultUI::OnCloseClick() {
  Leave(Exit::SlideDown);
}

void VaultUI::OnClose() {
  GameEntry::Event()->Send(EventID::CloseHalfUI);
  SitePanelBase::OnClose();
  // The tap state shared with the site code is reset in this hook and not in OnCloseClick, because
  // unlockTo leaves without going through OnCloseClick.
  UIBuildingMange::Instance()->ismoveTo = false;
  BuildingManage* taps = BuildingManage::Instance();
  taps->isopen = false;
  taps->hitname.clear();
}

void VaultUI::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  // RefreshUI and Update both test these for null, so a call after this point does not touch
  // removed widgets.
  list_ = waitBox_ = nullptr;
}

void VaultUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  switch (eventID) {
    case EventID::RefreshMoney:
    // A change in money can swap the upgrade button for the short-of-money one or back, so the
    // whole state is worked out again.
    case EventID::RefreshBUildingInfo:
      RefreshUI();
      break;
    case EventID::BuildingUpFinish:
      // The event carries no building that is read here; the ID stored by builded decides, and
      // another building's upgrade leaves this panel as it is.
      if (GameEntry::Data()->buildingID() == Sites::Vault) RefreshUI();
      break;
    default:
      break;
  }
}

}  // namespace Oxbeam
