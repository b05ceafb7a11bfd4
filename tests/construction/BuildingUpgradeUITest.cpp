// The upgrade panel played through its widgets: buying item levels with the level rewards, the
// level upgrade and its early finish, the shortfalls, the research requirement, the staff tab.
#include <gtest/gtest.h>

#include <cmath>

#include "construction/BuildingUpgradeUI.h"
#include "construction/PanelWidgets.h"
#include "construction/SitePanelFixture.h"
#include "construction/UpgradeRules.h"
#include "core/UIManager.h"
#include "data/ShipStaffData.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "factory/Vault.h"
#include "rewards/GetMoneyUI.h"

namespace Oxbeam {
namespace {

constexpr const char* kPanel = "BuildingUpgradeUI";
constexpr const char* kRows = "BuildingUpgradeUI/Bg/UpgradeBg/List/Content/";
constexpr const char* kBox = "BuildingUpgradeUI/Bg/UpgradeBg/UpgradeBox/";

class UpgradePanel : public testing::SitePanelFixture {
 protected:
  std::string Row(int i) { return std::string(kRows) + "UpgradeItemBg[" + std::to_string(i) + "]"; }
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  // Every item of the sorter's first level at its top level.
  void CompleteLevelOne() {
    for (ShipbuildItemData* item : ItemsOf(Sites::WoodSort, 1)) item->SetCurrentLv(item->maxlv());
  }
};

TEST(DealDnum, OneDiamondPerWholeMinuteLeftAndAtLeastOne) {
  const std::pair<double, int> cases[] = {
      {30, 1},   {59, 1},    {60, 1}, {90, 1}, {119, 1}, {120, 2},           {185, 3},
      {600, 10}, {3600, 60}, {0, 1},  {-5, 1}, {NAN, 1}, {1e300, 2147483647}};
  for (auto [seconds, price] : cases)
    EXPECT_EQ(UpgradeRules::DealDnum(seconds), price) << seconds << " s";
}

// A player buys item levels by clicking: each click pays the price of that level once, raises
// the item and the site's value, and the row shows the new level and price.
TEST_F(UpgradePanel, EachBuyClickPaysOneLevelAndRaisesTheSite) {
  SetWallet(100, 0);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ShipbuildItemData& price = Item("木材分拣单价1");
  ASSERT_EQ(TextOf(Row(0) + "/Name"), "Log Sorter Price");
  EXPECT_EQ(TextOf(Row(0) + "/Button_buy/Price/Num"), "28");
  EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/Header/Rank"), "Rank1");
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_DOUBLE_EQ(Data().Money(), 100 - 28 - 30);
  EXPECT_EQ(price.CurrentLv(), 2);
  EXPECT_EQ(Site(Sites::WoodSort).AddUnitPriceValue(), 20);
  EXPECT_EQ(TextOf(Row(0) + "/LvText"), "2/10");
  EXPECT_EQ(TextOf(Row(0) + "/Des"), "Log Sorter unit price up. Current bonus: 20%");
  EXPECT_EQ(TextOf(Row(0) + "/Button_buy/Price/Num"), "32");
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::PlayerFinishedTask, false));
  // The third level costs 32: 42 pay for one, never for two, and the money never goes below 0.
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_EQ(price.CurrentLv(), 3);
  EXPECT_DOUBLE_EQ(Data().Money(), 10);
  EXPECT_TRUE(IsOpen("GetMoneyUI"));
}

// A price the wallet cannot pay greys the button out, and it comes back as money comes in; a
// tap on the grey button still says why and offers money.
TEST_F(UpgradePanel, ABuyButtonTheMoneyCannotPayLooksGreyAndATapSaysWhy) {
  SetWallet(10, 0);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  auto sprite = [&] {
    keel::GameObject* button = Widget(Row(0) + "/Button_buy");
    const keel::Sprite* s = button->GetComponent<keel::Image>()->GetSprite();
    return s ? s->name : std::string("<none>");
  };
  EXPECT_EQ(sprite(), PanelWidgets::kUnusableSprite);
  SetWallet(1000, 0);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(sprite(), "Img_btn_green");
  SetWallet(10, 0);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(sprite(), PanelWidgets::kUnusableSprite);
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_EQ(Tip(), "Not enough money");
  EXPECT_TRUE(IsOpen("GetMoneyUI"));
  EXPECT_EQ(Item("木材分拣单价1").CurrentLv(), 0);
}

// An item of a later site level carries on the level of its kind: the name, the badge and the
// bar tell one level, the total over the site levels.
TEST_F(UpgradePanel, AnItemShowsOneLevelItsTotalOverTheSiteLevels) {
  Site(Sites::WoodSort).SetCurrentLv(2);
  Item("木材分拣单价1").SetCurrentLv(10);
  Item("木材分拣单价2").SetCurrentLv(3);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  EXPECT_EQ(TextOf(Row(0) + "/Name"), "Log Sorter Price");
  EXPECT_EQ(TextOf(Row(0) + "/TotalLv"), "Lv.13");
  EXPECT_EQ(TextOf(Row(0) + "/LvText"), "13/20");
  EXPECT_NEAR(FillOf(Row(0) + "/Bar/Fill"), 13.0f / 20, 1e-4);
}

// The level's rewards sit at a third, two thirds and the whole of the level's item levels, and
// each is paid once, in order.
TEST_F(UpgradePanel, LevelRewardsArePaidOncePastEachThirdAndDiamondsAtTheEnd) {
  SetWallet(5000, 0);
  ShipbuildItemData& price = Item("木材分拣单价1");  // 10 levels
  ShipbuildItemData& speed = Item("木材分拣效率1");  // 5 levels: 15 in all
  auto* panel = OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  struct Step {
    int priceLv, speedLv, takenBefore, takenAfter;  // item levels before one more price level
    double money, diamonds;
  };
  const Step steps[] = {
      {4, 0, 0, 0, 0, 0},   // 5/15 is a third exactly: nothing yet
      {5, 0, 0, 1, 17, 0},  // 6/15: reward 1
      {9, 1, 0, 0, 0, 0},   // 11/15 with reward 1 unpaid: reward 2 waits for its turn
      {9, 1, 1, 2, 34, 0},  // 11/15: reward 2
      {9, 5, 2, 3, 0, 5},   // the last level: the diamonds
  };
  for (const Step& s : steps) {
    price.SetCurrentLv(s.priceLv);
    speed.SetCurrentLv(s.speedLv);
    Site(Sites::WoodSort).SetGetrewardNum(s.takenBefore);
    panel->RefreshUpgradeBg();
    double fee = price.UpFee(), money = Data().Money(), diamonds = Data().Diamond();
    ASSERT_TRUE(Click(Row(0) + "/Button_buy")) << s.priceLv;
    EXPECT_DOUBLE_EQ(Data().Money(), money - fee + s.money) << s.priceLv << "+" << s.speedLv;
    EXPECT_DOUBLE_EQ(Data().Diamond(), diamonds + s.diamonds) << s.priceLv << "+" << s.speedLv;
    EXPECT_EQ(Site(Sites::WoodSort).GetrewardNum(), s.takenAfter) << s.priceLv << "+" << s.speedLv;
  }
  EXPECT_TRUE(Site(Sites::WoodSort).UpgradCan());
  EXPECT_TRUE(Shown(std::string(kBox) + "Button_upgradeB"));
  EXPECT_EQ(TextOf(std::string(kBox) + "FeeLine/Num"), "340");
}

// Three single levels in all: two thirds is not past two thirds, so the second purchase pays
// reward 1, and the last one finds reward 2 unpaid and pays no diamonds.
TEST_F(UpgradePanel, ALevelOfThreeItemLevelsPaysOnlyTheFirstReward) {
  SetWallet(5000, 0);
  Item("木材分拣单价1").Price = {10};
  Item("木材分拣效率1").Price = {10, 10};
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  double paid[3];
  for (double& p : paid) {
    double before = Data().Money();
    ASSERT_TRUE(Click(Row(1) + "/Button_buy") || Click(Row(0) + "/Button_buy"));
    p = Data().Money() - before + 10;
  }
  EXPECT_DOUBLE_EQ(paid[0], 0);
  EXPECT_DOUBLE_EQ(paid[1], 17);
  EXPECT_DOUBLE_EQ(paid[2], 0);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 0);
  EXPECT_EQ(Site(Sites::WoodSort).GetrewardNum(), 1);
}

TEST_F(UpgradePanel, TooLittleMoneyOpensTheMoneyOfferOrAtTheLimitGoesToTheVault) {
  SetWallet(20, 0);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_EQ(Tip(), "Not enough money");
  EXPECT_TRUE(IsOpen("GetMoneyUI"));
  EXPECT_TRUE(IsOpen(kPanel));
  EXPECT_EQ(Item("木材分拣单价1").CurrentLv(), 0);
  EXPECT_DOUBLE_EQ(Data().Money(), 20);
  GameEntry::UI()->CloseUI<GetMoneyUI>();

  // At the limit the money cannot grow: the vault raises the limit.
  Data().SetMoneyLimit(20);
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_FALSE(IsOpen(kPanel));
  EXPECT_FALSE(IsOpen("GetMoneyUI"));
  Run(3);
  keel::GameObject* point =
      Engine().GetScene().FindIncludingInactive(Sites::Vault)->Find("CameraPos");
  keel::Camera* camera = keel::Camera::Main(Engine().GetScene());
  EXPECT_NEAR(keel::Vec3::Distance(camera->GetTransform().Position(),
                                   point->GetTransform().LocalPosition()),
              0, 1e-3);
  EXPECT_TRUE(IsOpen("VaultUI"));
}

TEST_F(UpgradePanel, TheLevelUpgradeRunsOnTheSlotAndEndsOnTheWatcher) {
  CompleteLevelOne();
  SetWallet(340, 0);
  Listen({EventID::BuildingUpFinish});
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ASSERT_TRUE(Click(std::string(kBox) + "Button_upgradeB"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  EXPECT_TRUE(Site(Sites::WoodSort).Upgradeing());
  EXPECT_EQ(Data().buildingNum(), 0);
  EXPECT_EQ(Data().buildingID(), Sites::WoodSort);
  ASSERT_TRUE(Shown(std::string(kBox) + "WaitBox"));
  Run(10);
  float upTime = Site(Sites::WoodSort).UpTime();
  EXPECT_NEAR(FillOf(std::string(kBox) + "WaitBox/WaitBar/Fill"), 10 / upTime, 0.01);
  EXPECT_EQ(TextOf(std::string(kBox) + "Button_finish/Price/Num"), "1");
  Run(upTime - 10 + 0.5);
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_EQ(sent[EventID::BuildingUpFinish], 1);
  EXPECT_EQ(Data().buildingNum(), 1);
  // The panel shows the second level's items now.
  EXPECT_EQ(TextOf(Row(0) + "/LvText"), "10/20");
  EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/Header/Rank"), "Rank2");
}

// An early finish ends the upgrade through the same end the watcher runs, once: a second
// finish, or one for a job another site holds, is refused and costs nothing.
TEST_F(UpgradePanel, AnEarlyFinishEndsTheUpgradeOnceAndALateOneIsRefused) {
  CompleteLevelOne();
  StartUpgrade(Sites::WoodSort, 0);
  SetWallet(0, 10);
  Listen({EventID::BuildingUpFinish, EventID::RefreshBuildingItemUI, EventID::RefreshTask});
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ASSERT_TRUE(Click(std::string(kBox) + "Button_finish"));
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_FALSE(Site(Sites::WoodSort).Upgradeing());
  EXPECT_EQ(Site(Sites::WoodSort).GetrewardNum(), 0);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 10 - 1);
  EXPECT_EQ(sent[EventID::BuildingUpFinish], 1);
  EXPECT_EQ(sent[EventID::RefreshBuildingItemUI], 1);
  EXPECT_EQ(UpgradeRules::FinishEarly(Sites::WoodSort), UpgradeRules::Finish::Refused);
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 9);

  // The slot held by another site's job: this site's stale upgrade flag finishes nothing.
  Site(Sites::WoodSort).SetUpgradeing(true);
  StartUpgrade(Sites::WoodCollect, 0);
  EXPECT_EQ(UpgradeRules::FinishEarly(Sites::WoodSort), UpgradeRules::Finish::Refused);
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_TRUE(Data().buildingNum() == 0 && Data().buildingID() == Sites::WoodCollect);
}

TEST_F(UpgradePanel, RefusalsLeaveEverythingAsItWas) {
  // Too few diamonds: the fourth level's upgrade with over 600 s left costs 10.
  Site(Sites::WoodSort).SetCurrentLv(4);
  for (ShipbuildItemData* item : ItemsOf(Sites::WoodSort, 4)) item->SetCurrentLv(item->maxlv());
  StartUpgrade(Sites::WoodSort, Site(Sites::WoodSort).UpTime() - 630);
  SetWallet(1000, 9);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ASSERT_TRUE(Click(std::string(kBox) + "Button_finish"));
  EXPECT_EQ(Tip(), "Not enough diamonds");
  EXPECT_TRUE(IsOpen("GetDiamondUI"));
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 4);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 9);
  GameEntry::UI()->CloseAllPopUI();
  Run(1);

  // The slot taken by another site: the busy panel shows that job instead.
  Site(Sites::WoodSort).SetUpgradeing(false);
  Site(Sites::WoodSort).SetCurrentLv(1);
  CompleteLevelOne();
  StartConstruction(Sites::WoodLine2, 0);
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  ASSERT_TRUE(Click(std::string(kBox) + "Button_upgradeB"));
  EXPECT_TRUE(IsOpen("BuildBusy"));
  EXPECT_FALSE(Site(Sites::WoodSort).Upgradeing());
  EXPECT_DOUBLE_EQ(Data().Money(), 1000);
  EXPECT_EQ(TextOf("BuildBusy/Bg/Name"), "Sawmill Line 2");
}

TEST_F(UpgradePanel, AMissingResearchLeadsToItsTreeWithTheItemChosen) {
  Site(Sites::WoodSort).SetCurrentLv(2);
  for (ShipbuildItemData* item : ItemsOf(Sites::WoodSort, 2)) item->SetCurrentLv(item->maxlv());
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  EXPECT_FALSE(Shown(std::string(kBox) + "Button_upgradeB"));
  EXPECT_EQ(TextOf(std::string(kBox) + "ResearchBox/Tip"), "Research required: Log Sorter I");
  ASSERT_TRUE(Click(std::string(kBox) + "Button_UNLOCK"));
  EXPECT_FALSE(IsOpen(kPanel));
  EXPECT_TRUE(IsOpen("StudyUI"));
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Info/Title"), "Log Sorter I");
  EXPECT_TRUE(BuildingManage::Instance()->hitname.empty());
}

TEST_F(UpgradePanel, TheTopLevelShowsItsMaximumBox) {
  BuildingTData& sort = Site(Sites::WoodSort);
  sort.SetCurrentLv(sort.MaxLv());
  for (ShipbuildItemData* item : ItemsOf(Sites::WoodSort, sort.MaxLv()))
    item->SetCurrentLv(item->maxlv());
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  EXPECT_TRUE(Shown("BuildingUpgradeUI/Bg/UpgradeBg/MaxBox"));
  EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/UpgradeBg/MaxBox/Des"), sort.Des);
  EXPECT_FALSE(Shown("BuildingUpgradeUI/Bg/UpgradeBg/Levels/LvNext"));
  // With items left at the last level the next numeral is one past the top.
  Item(ItemsOf(Sites::WoodSort, sort.MaxLv())[0]->ID).SetCurrentLv(0);
  GameEntry::UI()->GetUI<BuildingUpgradeUI>()->RefreshUpgradeBg();
  EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/UpgradeBg/Levels/LvNext"), "Ⅵ");
  // A saved level past the table's end shows the top, with nothing to buy or start.
  sort.SetCurrentLv(sort.MaxLv() + 3);
  GameEntry::UI()->GetUI<BuildingUpgradeUI>()->RefreshUpgradeBg();
  EXPECT_TRUE(Shown("BuildingUpgradeUI/Bg/UpgradeBg/MaxBox"));
  EXPECT_EQ(Widget(Row(0)), nullptr);
}

// The finger points at the jump target's item once the player has bought a first item; any
// purchase on that row hides it. The item reaching its task's count shows "完成任务", and the
// first item at level 10 opens offline earnings.
TEST_F(UpgradePanel, JumpTargetFingerTaskTipAndOfflineEarnings) {
  SetWallet(5000, 0);
  GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
  UIBuildingMange* jump = UIBuildingMange::Instance();
  jump->ismoveTo = true;
  jump->BuildingName = Sites::WoodSort;
  jump->builditem = "木材分拣单价1";
  BuildingManage::Instance()->hitname = Sites::WoodCollect;  // the jump wins over the tap
  OpenPanel<BuildingUpgradeUI>();
  Run(1);
  EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/Header/Name"), "Log Sorter");
  EXPECT_TRUE(Shown(Row(0) + "/Finger"));
  EXPECT_FALSE(Shown(Row(1) + "/Finger"));
  Item("木材分拣单价1").SetCurrentLv(3);  // the stage-1 task asks for level 4
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_FALSE(Shown(Row(0) + "/Finger"));
  EXPECT_EQ(Tip(), "Task complete!");
  EXPECT_FALSE(Data().IsGetoffTime());
  Item("木材分拣单价1").SetCurrentLv(9);
  ASSERT_TRUE(Click(Row(0) + "/Button_buy"));
  EXPECT_TRUE(Data().IsGetoffTime());
  Click("BuildingUpgradeUI/Bg/Header/CloseBtn");
  Run(1);
  EXPECT_FALSE(IsOpen(kPanel));
  EXPECT_FALSE(jump->ismoveTo);
  EXPECT_TRUE(jump->builditem.empty());
  EXPECT_FALSE(BuildingManage::Instance()->isopen);
}

// A jump to a site the tables do not have, or a requirement naming a research item that does
// not exist: a log line each, and panels that still close.
TEST_F(UpgradePanel, BadJumpsAndRequirementsLeaveUsablePanels) {
  UIBuildingMange::Instance()->ismoveTo = true;
  UIBuildingMange::Instance()->BuildingName = "没有的建筑";
  OpenPanel<BuildingUpgradeUI>();
  Run(1);
  EXPECT_TRUE(
      keel::Log::Contains(keel::LogLevel::Error, "BuildingUpgradeUI: no site 没有的建筑 to show"));
  ASSERT_TRUE(Click("BuildingUpgradeUI/Bg/Header/CloseBtn"));
  Run(1);
  EXPECT_FALSE(IsOpen(kPanel));

  Site(Sites::WoodSort).Relyon[1] = "研究*没有的研究";
  CompleteLevelOne();
  OpenFor<BuildingUpgradeUI>(Sites::WoodSort);
  EXPECT_FALSE(Shown(std::string(kBox) + "Button_upgradeB"));
  ASSERT_TRUE(Click(std::string(kBox) + "Button_UNLOCK"));
  EXPECT_TRUE(IsOpen("StudyItemUI"));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning,
                                  "找不到ID为<color=red>没有的研究</color>的ResearchItemData数据"));
  EXPECT_TRUE(Click("StudyItemUI/Bg/Header/CloseBtn"));
}

TEST_F(UpgradePanel, StaffLevelsSetBothLinesAndTheSkillRowsFollowTheLevel) {
  SetWallet(0, 100);
  Site(Sites::WoodLine2).SetCurrentLv(1);
  OpenFor<BuildingUpgradeUI>(Sites::WoodLine1);
  ASSERT_TRUE(Click("BuildingUpgradeUI/Bg/Tabs/Toggle_Staff"));
  const std::string card = "BuildingUpgradeUI/Bg/StaffBg/";
  EXPECT_FALSE(Shown("BuildingUpgradeUI/Bg/UpgradeBg"));
  EXPECT_EQ(TextOf(card + "Card/StaffBtn/Price/Num"), "30");
  // Level 0: every skill locked until its level, showing the value it unlocks with.
  EXPECT_EQ(TextOf(card + "Skill1/LockBox/Text"), "lv.2");
  EXPECT_EQ(TextOf(card + "Skill1/Value"), "5%");
  ASSERT_TRUE(Click(card + "Card/StaffBtn"));
  ASSERT_TRUE(Click(card + "Card/StaffBtn"));
  EXPECT_DOUBLE_EQ(Data().Diamond(), 100 - 30 - 60);
  EXPECT_EQ(TextOf(card + "Card/Lv"), "Lv.2");
  for (const char* line : {Sites::WoodLine1, Sites::WoodLine2}) {
    EXPECT_FLOAT_EQ(Site(line).StaffAddPriceValue(), 1.22f) << line;
    EXPECT_FLOAT_EQ(Site(line).StaffEfficiencyValue(), 0.95f) << line;
    EXPECT_FLOAT_EQ(Site(line).StaffTimeValue(), 1.0f) << line;
  }
  EXPECT_EQ(TextOf(card + "Skill0/Value"), "22%");
  EXPECT_EQ(TextOf(card + "Skill0/Next/Num"), "33%");
  EXPECT_TRUE(Shown(card + "Skill2/LockBox"));
  // 10 diamonds do not pay the third level.
  ASSERT_TRUE(Click(card + "Card/StaffBtn"));
  EXPECT_TRUE(IsOpen("GetDiamondUI"));
  EXPECT_EQ(TextOf(card + "Card/Lv"), "Lv.2");
  // The top level: no button, every skill at its maximum.
  Data().GetShipStaffData("木材流水线员工")->SetCurrentLv(5);
  GameEntry::UI()->GetUI<BuildingUpgradeUI>()->RefreshStaff();
  EXPECT_FALSE(Shown(card + "Card/StaffBtn"));
  EXPECT_TRUE(Shown(card + "Skill2/MaxBox"));
  EXPECT_EQ(TextOf(card + "Skill2/Value"), "30%");
}

}  // namespace
}  // namespace Oxbeam
