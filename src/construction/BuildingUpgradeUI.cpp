// The upgrade panel reads the site's and its items' saved values at every rebuild; the level
// upgrade's early finish goes through the site's own upgrade end, and the panel follows every
// end of a job through BuildingUpFinish.
#include "construction/BuildingUpgradeUI.h"

#include <cmath>
#include <cstdio>

#include "construction/BuildBusy.h"
#include "construction/BuildingItem.h"
#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ShipbuildItemData.h"
#include "data/TableMath.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "platform/Platform.h"
#include "rewards/MoneyReward.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// A tap on a site opens this panel once the camera has arrived.
[[maybe_unused]] const bool kOpens = BuildingManage::SetPanelOpener(
    SitePanel::Upgrade, [] { GameEntry::UI()->OpenUI<BuildingUpgradeUI>(UILevel::PopUI); });

void Play(const char* sound) {
  GameEntry::Audio()->PlaySound(sound);
}

// The reward of a level from one of the site's reward lists; a level past the list pays
// nothing (logged).
double RewardAt(const std::vector<RewardDataList>& list, int level, const std::string& site) {
  // Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0 or a level past the
  // end of the list is logged and pays 0 instead of reading outside the list.
  if (level >= 1 && static_cast<std::size_t>(level) <= list.size())
    return list[static_cast<std::size_t>(level - 1)].RewardNum;
  keel::Log::Error(site + "没有第" + std::to_string(level) + "级的奖励");
  return 0;
}

// A single-precision number written plainly: "12", "12.5".
std::string Plain(float value) {
  char text[32];
  // Two decimals are always written first, then the loop drops zeros from the right: 12.50 becomes
  // 12.5. With 10.00 the loop stops at the point, so the zero of the whole number stays, and the
  // point itself goes last, leaving 10.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// Both limits are compared with "greater than", so a share that is exactly a third does not reach
// the first reward. With 12 item levels to buy, 4 give the same float as this constant and the
// reward comes with the 5th; the second comes with the 9th.
constexpr float kOneThird = 1.0f / 3.0f;
constexpr float kTwoThirds = 2.0f / 3.0f;
}  // namespace

void BuildingUpgradeUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<BuildingUpgradeUIData>(uiData);
  upgradeBg_ = w_.Object("Bg/UpgradeBg");
  waitBox_ = w_.Object("Bg/UpgradeBg/UpgradeBox/WaitBox");
  waitFill_ = w_.ImageAt("Bg/UpgradeBg/UpgradeBox/WaitBox/WaitBar/Fill");
  waitTime_ = w_.TextAt("Bg/UpgradeBg/UpgradeBox/WaitBox/Time");
  finishPrice_ = w_.TextAt("Bg/UpgradeBg/UpgradeBox/Button_finish/Price/Num");
  upgradeTab_ = w_.Get<keel::Toggle>("Bg/Tabs/Toggle_Upgrade");
  staffTab_ = w_.Get<keel::Toggle>("Bg/Tabs/Toggle_Staff");
  for (std::size_t i = 0; i < StaffSkillList.size(); ++i)
    if (keel::GameObject* row = w_.Object("Bg/StaffBg/Skill" + std::to_string(i)))
      StaffSkillList[i].Bind(row);
  if (upgradeTab_) upgradeTab_->onValueChanged.AddListener([this](bool on) { ToggleUpgrade(on); });
  if (staffTab_) staffTab_->onValueChanged.AddListener([this](bool on) { ToggleStaff(on); });
  w_.OnClick("Bg/Header/CloseBtn", [this] { OnCloseClick(); });
  w_.OnClick("Bg/UpgradeBg/UpgradeBox/Button_upgradeB", [this] { upGradeLving(); });
  w_.OnClick("Bg/UpgradeBg/UpgradeBox/Button_finish", [this] { upGradeLv(); });
  w_.OnClick("Bg/UpgradeBg/UpgradeBox/Button_UNLOCK", [this] { unlock(); });
  w_.OnClick("Bg/StaffBg/Card/StaffBtn", [this] { UPShill(); });
}

void BuildingUpgradeUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  GameEntry::Event()->Send(EventID::openHalfUI);
  if (bg_) GameEntry::Util()->DoMoveUp(bg_);
  ismoveTo = UIBuildingMange::Instance()->ismoveTo;
  BuildingName = BuildingManage::PanelSite();
  DataManager* data = GameEntry::Data();
  buildinginfo = data->GetBuildingTData(BuildingName);
  // Without a site the three parts that need one are hidden and the rest of the opening is
  // skipped. The other methods test buildinginfo for the same reason. The half-panel event has
  // already gone out by then, so the one sent in OnClose still has its partner.
  if (!buildinginfo) {
    keel::Log::Error("BuildingUpgradeUI: no site " + BuildingName + " to show");
    w_.Hide({"Bg/UpgradeBg", "Bg/StaffBg", "Bg/Tabs"});
    return;
  }
  buildingItemList = data->GetbuildItemData(BuildingName);
  w_.SetLocalized("Bg/Header/Name", BuildingName);
  w_.SetIcon("Bg/Header/Icon", buildinginfo->IconName);
  staffData = data->GetShipStaffDataT(buildinginfo->Researchname);
  // The toggles are set without calling their listeners, so the panel opens on the upgrade tab
  // whatever was chosen last time. The direct ToggleUpgrade call below then fills the tab exactly
  // once.
  if (staffTab_) staffTab_->SetIsOnWithoutNotify(false);
  if (upgradeTab_) upgradeTab_->SetIsOnWithoutNotify(true);
  ToggleUpgrade(true);
  CountItems();
}

// Only the toggle that comes on acts. SelectTab sets both tabs, so reacting to the one going off
// as well would switch back or rebuild twice.
void BuildingUpgradeUI::ToggleUpgrade(bool on) {
  if (on) SelectTab(true);
}

void BuildingUpgradeUI::ToggleStaff(bool on) {
  if (on) SelectTab(false);
}

void BuildingUpgradeUI::SelectTab(bool upgrade) {
  if (!buildinginfo) return;
  w_.SetColor("Bg/Tabs/Toggle_Upgrade/Label", upgrade ? kTabOn : kTabOff);
  w_.SetColor("Bg/Tabs/Toggle_Staff/Label", upgrade ? kTabOff : kTabOn);
  // The tab is made visible before it is filled, and the order matters both ways: Update, called
  // from RefreshUpgradeBg, does nothing while the upgrade tab is inactive, and RefreshStaff may
  // hide the staff tab again when the site has no staff member.
  w_.SetActive("Bg/UpgradeBg", upgrade);
  w_.SetActive("Bg/StaffBg", !upgrade);
  if (upgrade)
    RefreshUpgradeBg();
  else
    RefreshStaff();
}

// Adds up bought and top levels of the items sold at the site's current level. Two items at 3 and
// 5 of 10 give 8 of 20, a ratio of 0.4. The sums are small whole numbers, which a float holds
// exactly, so comparing them with == is sound.
void BuildingUpgradeUI::CountItems() {
  itemNumMax = 0;
  itemNum = 0;
  if (!buildinginfo) return;
  int level = buildinginfo->CurrentLv();
  for (const ShipbuildItemData* item : buildingItemList)
    if (item->Stage == level) {
      itemNumMax += static_cast<float>(item->maxlv());
      itemNum += static_cast<float>(item->CurrentLv());
    }
}

void BuildingUpgradeUI::ShowFigures() {
  const std::string fig = "Bg/UpgradeBg/Figures/";
  float half = GameEntry::Data()->TimeHalfNum();
  // Written as a negated test so that zero, negative and not-a-number values all fall back to 1;
  // the figures below divide by it.
  if (!(half > 0)) half = 1;
  w_.SetText(fig + "Speed/Num", Plain(static_cast<float>(buildinginfo->VisitorSpeed()) / half) +
                                    UtilExtension::AsLocalization("/m"));
  // Workers and vehicles: the collection areas have both, the cranes their forklifts; the
  // other sites have no crew to show.
  bool workers = false, vehicles = false;
  // Looks at the items of all the site's levels, not just the current one, so the crew figure does
  // not vanish at a level that happens to sell no workers or vehicles. The type numbers are those
  // BuildingItem::ApplyEffect uses for staff (5) and cars (3).
  for (const ShipbuildItemData* item : buildingItemList) {
    workers = workers || item->Type == 5;
    vehicles = vehicles || item->Type == 3;
  }
  bool crewShown = workers || vehicles;
  w_.SetActive(fig + "Crew", crewShown);
  // Two figures share the row's width as three do.
  float side = crewShown ? 235.0f : 150.0f;
  if (keel::GameObject* speed = w_.Object(fig + "Speed"))
    speed->GetTransform().SetLocalPosition({-side, 0, 0});
  if (keel::GameObject* income = w_.Object(fig + "Income"))
    income->GetTransform().SetLocalPosition({side, 0, 0});
  int crew = (workers ? buildinginfo->StaffNum() : 0) + (vehicles ? buildinginfo->CarNum() : 0);
  w_.SetText(fig + "Crew/Num", std::to_string(crew));
  // Income drops its fraction while speed keeps up to two decimals: a profit of 125 with a divisor
  // of 2 shows 62, the same speed would show 62.5.
  double income = std::trunc(static_cast<float>(buildinginfo->profit()) / half);
  w_.SetText(fig + "Income/Num",
             UtilExtension::double2String(income) + UtilExtension::AsLocalization("/m"));
}

// The list is emptied together with the recycling, so the panel keeps no pointer to a row that the
// pool may hand out again.
void BuildingUpgradeUI::ReturnRows() {
  for (BuildingItem* row : ItemList) row->RecycleSelf();
  ItemList.clear();
}

void BuildingUpgradeUI::ShowRewards() {
  int level = buildinginfo->CurrentLv();
  const std::string box = "Bg/UpgradeBg/ProgressBox/";
  const std::vector<RewardDataList>* lists[] = {&buildinginfo->Reward1, &buildinginfo->Reward2,
                                                &buildinginfo->Reward3};
  // RefreshUpgradeBg calls this only when the two sums differ, so the division is never 0 by 0.
  float ratio = Ratio();
  for (int i = 0; i < 3; ++i) {
    std::string reward = box + "Reward" + std::to_string(i + 1);
    w_.SetText(reward + "/Num",
               UtilExtension::double2String(RewardAt(*lists[i], level, buildinginfo->ID)));
    // The marks follow the ratio, not the count of paid rewards: at 8 of 20 the first is marked,
    // at 14 of 20 the first two. The third is never marked here, because it is paid at full
    // progress, when this box is no longer shown.
    bool taken = (i == 0 && ratio > kOneThird) || (i == 1 && ratio > kTwoThirds);
    w_.SetActive(reward + "/Icon", !taken);
    w_.SetActive(reward + "/Taken", taken);
  }
}

// Rebuilds the whole tab from the saved values. Everything that depends on the state is hidden
// first, then the first matching case shows its own parts and returns: top level complete, items
// still to buy, upgrade running, upgrade ready to start, research missing. A new part must also
// join the hide list, or it stays visible after the state changes.
void BuildingUpgradeUI::RefreshUpgradeBg() {
  if (!buildinginfo) return;
  const std::string up = "Bg/UpgradeBg/";
  ReturnRows();
  w_.Hide({"Bg/UpgradeBg/ProgressBox", "Bg/UpgradeBg/UpgradeBox/Arrow",
           "Bg/UpgradeBg/UpgradeBox/Button_upgradeB", "Bg/UpgradeBg/UpgradeBox/ResearchBox",
           "Bg/UpgradeBg/UpgradeBox/Button_UNLOCK", "Bg/UpgradeBg/UpgradeBox/WaitBox",
           "Bg/UpgradeBg/UpgradeBox/Button_finish", "Bg/UpgradeBg/UpgradeBox/FeeLine",
           "Bg/UpgradeBg/MaxBox", "Bg/UpgradeBg/Levels/LvNext"});
  ShowFigures();
  int level = buildinginfo->CurrentLv();
  w_.SetText("Bg/Header/Rank", UtilExtension::AsLocalization("Rank**", std::to_string(level)));
  keel::GameObject* content = w_.Object(up + "List/Content");
  for (ShipbuildItemData* item : buildingItemList) {
    if (item->Stage != level || !content) continue;
    auto* row = GameEntry::Pool()->CreateObj<BuildingItem>(BuildingItem::PoolName, content);
    if (!row) break;
    row->Init(item);
    ItemList.push_back(row);
  }
  if (content) keel::LayoutGroup::RebuildLayout(content);
  w_.SetText(up + "Levels/Lv", Util::Num2Roman(level));
  CountItems();
  // The top level alone is not enough: its items must be bought up too, otherwise the progress box
  // below is still shown.
  if (level >= buildinginfo->MaxLv() && itemNum == itemNumMax) {
    w_.SetActive(up + "MaxBox", true);
    w_.SetText(up + "MaxBox/Des", buildinginfo->Des);
    return;
  }
  w_.SetActive(up + "Levels/LvNext", true);
  w_.SetText(up + "Levels/LvNext", Util::Num2Roman(level + 1));
  if (itemNum != itemNumMax) {
    w_.SetActive(up + "ProgressBox", true);
    w_.SetFill(up + "ProgressBox/ProgressBar/Fill", Ratio());
    ShowRewards();
    return;
  }
  const std::string box = up + "UpgradeBox/";
  w_.SetActive(box + "Arrow", true);
  // A running upgrade is tested before the research, so its timer and finish button show whatever
  // the requirement says.
  if (buildinginfo->Upgradeing()) {
    w_.SetActive(box + "WaitBox", true);
    w_.SetActive(box + "Button_finish", true);
    // Fills the bar, time and price at once. It must follow the activation of WaitBox, because
    // Update returns early while that box is inactive.
    Update();
    return;
  }
  std::string relyon = UpgradeRules::RelyonAt(*buildinginfo, level);
  if (UpgradeRules::RequirementMet(relyon)) {
    w_.SetActive(box + "Button_upgradeB", true);
    w_.SetActive(box + "FeeLine", true);
    w_.SetText(box + "FeeLine/Num", UtilExtension::int2String(buildinginfo->UpFee()));
    ShowUsable();
    return;
  }
  w_.SetActive(box + "ResearchBox", true);
  w_.SetActive(box + "Button_UNLOCK", true);
  w_.SetLocalized(box + "ResearchBox/Tip",
                  "需要完成研究：" + UpgradeRules::RequiredResearch(relyon));
}

// Both objects are asked, since SelectTab hides only the tab's root and leaves the wait box's own
// state as it was.
bool BuildingUpgradeUI::UpgradeShown() const {
  return upgradeBg_ && upgradeBg_->ActiveSelf() && waitBox_ && waitBox_->ActiveSelf();
}

void BuildingUpgradeUI::Update() {
  if (!buildinginfo || !buildinginfo->Upgradeing() || !UpgradeShown()) return;
  // The bar shows the time already passed: with an upgrade time of 100 and 25 remaining it gets 75
  // of 100. The finish price comes from the same remaining time, so the button's look is checked
  // again here and not just when the wallet changes.
  double remain = buildinginfo->RemainUpgradeTime();
  if (waitFill_)
    waitFill_->SetFillAmount(
        PanelWidgets::Part(buildinginfo->UpTime() - remain, buildinginfo->UpTime()));
  if (waitTime_) waitTime_->SetText(Util::Time2String(remain));
  if (finishPrice_)
    finishPrice_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  w_.SetUsable("Bg/UpgradeBg/UpgradeBox/Button_finish",
               GameEntry::Data()->Diamond() >= UpgradeRules::DealDnum(remain));
}

void BuildingUpgradeUI::PayReward(int which) {
  // The reward is looked up by the level being completed, so it has to be paid before the site's
  // level goes up.
  int level = buildinginfo->CurrentLv();
  DataManager* data = GameEntry::Data();
  if (which == 3) {
    data->AddDiamond(RewardAt(buildinginfo->Reward3, level, buildinginfo->ID));
  } else {
    const auto& list = which == 1 ? buildinginfo->Reward1 : buildinginfo->Reward2;
    MoneyReward::Pay(RewardAt(list, level, buildinginfo->ID));
  }
  keel::GameObject* bar = GetScene().Find(which == 3 ? "DiamondBar" : "GoldBar");
  GameEntry::Util()->DoRewardAnim(which == 3 ? "TX_AddDiamond" : "TX_AddMoney", bar,
                                  [] { Play("TX_Sn_rewardGet"); });
  // This count is what RefreshProgress tests before paying: reward 1 needs 0, reward 2 needs 1 and
  // reward 3 needs 2. Raising it here keeps a later refresh in the same range from paying again.
  buildinginfo->SetGetrewardNum(buildinginfo->GetrewardNum() + 1);
}

// Runs after each item purchase, through the event BuildingItem::UpgradeItem sends. It updates
// figures and bar in place and pays a reward that is due; the rows are rebuilt only when the level
// is complete.
void BuildingUpgradeUI::RefreshProgress() {
  if (!buildinginfo) return;
  ShowFigures();
  CountItems();
  const std::string box = "Bg/UpgradeBg/ProgressBox/";
  float ratio = Ratio();
  w_.SetFill(box + "ProgressBar/Fill", ratio);
  int taken = buildinginfo->GetrewardNum();
  // Equal sums divide to exactly 1, so this test is reliable. The ranges are checked from the top
  // down, because a full bar also exceeds both lower limits.
  if (ratio == 1) {
    if (taken == 2) PayReward(3);
    buildinginfo->SetUpgradCan(true);
    // This recycles the rows, including the one whose purchase is still running and whose data
    // then becomes null. UpgradeItem therefore continues with its own copy of the item pointer.
    RefreshUpgradeBg();
  } else if (ratio > kTwoThirds) {
    if (taken == 1) PayReward(2);
    w_.SetActive(box + "Reward2/Icon", false);
    w_.SetActive(box + "Reward2/Taken", true);
  } else if (ratio > kOneThird) {
    if (taken == 0) PayReward(1);
    w_.SetActive(box + "Reward1/Icon", false);
    w_.SetActive(box + "Reward1/Taken", true);
  }
  // The purchase announced its money change before any reward was paid, so the wallet's displays
  // need this second event to include the reward.
  GameEntry::Event()->Send(EventID::RefreshMoney);
}

void BuildingUpgradeUI::upGradeLving() {
  Play("TX_Sn_button");
  if (!buildinginfo || IsClosing()) return;
  // The button shows only when the level is complete and its research done; a late tap (the
  // panel rebuilt meanwhile) starts nothing else.
  int level = buildinginfo->CurrentLv();
  // The sums are taken afresh, so the check below does not rest on what the panel last showed.
  CountItems();
  if (buildinginfo->Upgradeing() || buildinginfo->building() || level >= buildinginfo->MaxLv() ||
      itemNum != itemNumMax ||
      !UpgradeRules::RequirementMet(UpgradeRules::RelyonAt(*buildinginfo, level))) {
    keel::Log::Warning(BuildingName + ": its level upgrade cannot start now");
    RefreshUpgradeBg();
    return;
  }
  DataManager* data = GameEntry::Data();
  int fee = buildinginfo->UpFee();
  if (data->Money() < fee) {
    Shortfall::Money([] { GameEntry::UI()->CloseUI<BuildingUpgradeUI>(); });
    return;
  }
  // Money and slot are both checked before anything changes, so a refusal leaves the site, the
  // slot and the wallet untouched.
  if (!UpgradeRules::SlotFree()) {
    Play("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<BuildBusy>(UILevel::PopUI);
    return;
  }
  // Running flag, slot and start time are all set before the rebuild at the end, which reads the
  // flag to choose the wait box and the remaining time to fill it.
  buildinginfo->SetUpgradeing(true);
  data->SetbuildingNum(0);
  data->SetbuildingID(BuildingName);
  buildinginfo->SetBeginUpGradeTime(Platform::Now());
  data->UseMoney(fee);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  RefreshUpgradeBg();
}

void BuildingUpgradeUI::upGradeLv() {
  Play("TX_Sn_button");
  if (!buildinginfo || IsClosing()) return;
  // The site's own upgrade end sends BuildingUpFinish, which rebuilds this tab.
  UpgradeRules::FinishEarly(BuildingName);
}

void BuildingUpgradeUI::unlock() {
  if (!buildinginfo || IsClosing()) return;
  // Taken from the same rule as the tip in RefreshUpgradeBg, so the button leads to the research
  // the tip names.
  std::string relyon = UpgradeRules::RelyonAt(*buildinginfo, buildinginfo->CurrentLv());
  UpgradeRules::GoToResearch(buildinginfo->Researchname, UpgradeRules::RequiredResearch(relyon));
  CloseNow();
}

void BuildingUpgradeUI::RefreshStaff() {
  const std::string card = "Bg/StaffBg/Card/";
  // An empty ID stands for a site without a staff member. The tab body that SelectTab has just
  // shown is hidden again, and UPShill and ShowUsable make the same test.
  if (staffData.ID.empty()) {
    keel::Log::Warning(BuildingName + " has no staff member");
    w_.SetActive("Bg/StaffBg", false);
    return;
  }
  w_.SetIcon(card + "Icon", staffData.IconName);
  w_.SetLocalized(card + "Name", staffData.Name);
  w_.SetLocalized(card + "Des", staffData.Des);
  w_.SetText(card + "Lv",
             UtilExtension::AsLocalization("Lv.**", std::to_string(staffData.CurrentLv())));
  bool top = staffData.isMaxLV();
  w_.SetActive(card + "StaffBtn", !top);
  w_.SetActive(card + "StaffMax", top);
  if (!top) w_.SetText(card + "StaffBtn/Price/Num", UtilExtension::int2String(staffData.UpFee()));
  ShowUsable();
  StaffSkillList[0].Init(staffData.addFee());
  StaffSkillList[1].Init(staffData.EfficiencyUp());
  StaffSkillList[2].Init(staffData.reduceTime());
}

void BuildingUpgradeUI::UPShill() {
  Play("TX_Sn_button");
  if (staffData.ID.empty() || IsClosing()) return;
  // Tested before the price is read, so a tap that arrives after the last level costs nothing and
  // just redraws the card.
  if (staffData.isMaxLV()) {
    keel::Log::Warning(staffData.ID + " is at its top level");
    RefreshStaff();
    return;
  }
  DataManager* data = GameEntry::Data();
  int fee = staffData.UpFee();
  if (data->Diamond() < fee) {
    Shortfall::Diamonds();
    return;
  }
  data->UseDiamond(fee);
  int level = staffData.CurrentLv() + 1;
  staffData.SetCurrentLv(level);
  auto at = [&](const std::vector<int>& list, const char* field) {
    return static_cast<float>(ListAt(list, level, staffData.ID, field));
  };
  // The level counts for every site SitesOf returns for this staff member, not just the one shown.
  // The values replace the old ones with the lists' figures for the new level, unlike item
  // effects, which BuildingItem::ApplyEffect adds up.
  for (BuildingTData* site : UpgradeRules::SitesOf(staffData.BuildingID)) {
    site->SetStaffAddPriceValue(at(staffData.RevenueBuff, "RevenueBuff"));
    site->SetStaffEfficiencyValue(at(staffData.WorkSpeedBuff, "WorkSpeedBuff"));
    site->SetStaffTimeValue(at(staffData.LevelUpBuff, "LevelUpBuff"));
  }
  GameEntry::Event()->Send(EventID::RefreshMoney);
  // Only the card is redrawn; the figures of the upgrade tab are read again when SelectTab returns
  // to it.
  RefreshStaff();
}

void BuildingUpgradeUI::OnCloseClick() {
  Leave(Exit::SlideDown);
}

void BuildingUpgradeUI::OnClose() {
  GameEntry::Event()->Send(EventID::CloseHalfUI);
  UIBase::OnClose();
  ReturnRows();
  UIBuildingMange* jump = UIBuildingMange::Instance();
  // Cleared so that the next opening does not point the finger at the item of an earlier jump;
  // BuildingItem::Refill compares this ID with its own.
  jump->builditem.clear();
  jump->ismoveTo = false;
  BuildingManage::Instance()->isopen = false;
}

void BuildingUpgradeUI::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  // The cached pointers are dropped along with the components. UpgradeShown and Update test them
  // for null, so a late call does nothing.
  upgradeBg_ = waitBox_ = nullptr;
  waitFill_ = nullptr;
  waitTime_ = finishPrice_ = nullptr;
  upgradeTab_ = staffTab_ = nullptr;
}

void BuildingUpgradeUI::ShowUsable() {
  if (!buildinginfo) return;
  DataManager* wallet = GameEntry::Data();
  const std::string box = "Bg/UpgradeBg/UpgradeBox/";
  w_.SetUsable(box + "Button_upgradeB", wallet->Money() >= buildinginfo->UpFee());
  // Both tabs' buttons are set whichever is visible. The staff price is asked only when there is a
  // member below the top level, and the finish price only during an upgrade.
  if (!staffData.ID.empty() && !staffData.isMaxLV())
    w_.SetUsable("Bg/StaffBg/Card/StaffBtn", wallet->Diamond() >= staffData.UpFee());
  if (buildinginfo->Upgradeing())
    w_.SetUsable(box + "Button_finish",
                 wallet->Diamond() >= UpgradeRules::DealDnum(buildinginfo->RemainUpgradeTime()));
}

void BuildingUpgradeUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  switch (eventID) {
    case EventID::RefreshMoney:
    case EventID::RefreshDataUI:
      ShowUsable();
      break;
    case EventID::RefreshBuildingProgress:
      RefreshProgress();
      break;
    case EventID::RefreshBUildingInfo:
      RefreshUpgradeBg();
      break;
    case EventID::BuildingUpFinish:
      // Reads the site that holds the construction slot, so the slot must still name the finished
      // site when this event arrives. The end of a Vault job leaves this tab as it is.
      if (GameEntry::Data()->buildingID() == Sites::Vault) break;
      CountItems();
      RefreshUpgradeBg();
      break;
    default:
      break;
  }
}

}  // namespace Oxbeam
