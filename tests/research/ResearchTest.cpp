// Research played through its panels: the overview rows, a tree's nodes and detail box, the
// single research slot, the end on the main screen (also after a restart), early finishes and
// the items' effects.
#include <gtest/gtest.h>

#include "construction/SitePanelFixture.h"
#include "construction/UpgradeRules.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "research/StudyBusy.h"
#include "research/StudyItemUI.h"
#include "research/StudyJobs.h"
#include "research/StudyUI.h"
#include "rewards/GetDiamondUI.h"

namespace Oxbeam {
namespace {

constexpr const char* kUpper = "StudyUI/Bg/List/Content/UnlockedList/";
constexpr const char* kLower = "StudyUI/Bg/List/Content/LockedList/";
constexpr const char* kInfo = "StudyItemUI/Bg/Info/";
constexpr const char* kTree = "StudyItemUI/Bg/Tree/ToggleList/";

class ResearchPanels : public testing::SitePanelFixture {
 protected:
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  // The timber yard's tree, opened from its overview row.
  void OpenTimberTree() {
    OpenPanel<StudyUI>();
    Run(1);
    ASSERT_TRUE(Click(std::string(kUpper) + "UnlockedItem[0]/Button_study"));
    Run(1);
  }
  std::string Node(int row, int slot) {
    return std::string(kTree) + "ItemRow[" + std::to_string(row) + "]/Slot" + std::to_string(slot) +
           "/Studyitem";
  }
  void Begin(const std::string& id, double ago) {
    Research(id).SetStudying(true);
    Research(id).SetBeginUpGradeTime(clock_.Now() - ago / 86400.0);
    Data().SetStudyingNum(0);
    Data().SetStudyID(id);
    GameEntry::Event()->Send(EventID::RefreshStudyItem);
  }
};

TEST_F(ResearchPanels, StartingWithExactlyThePriceTakesTheSlot) {
  SetWallet(810, 0);
  OpenTimberTree();
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Header/Title"), "Timber Yard");
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Wallet/Study/Num"), "1 / 1");
  EXPECT_TRUE(Shown(Node(0, 0) + "/Blue"));
  EXPECT_TRUE(Shown(Node(1, 0) + "/Lock"));
  EXPECT_TRUE(Shown(Node(1, 1) + "/Tree3"));
  ASSERT_TRUE(Click(Node(0, 0)));
  EXPECT_EQ(TextOf(std::string(kInfo) + "Title"), "Timber Yard I");
  EXPECT_EQ(TextOf(std::string(kInfo) + "Button_unlock/Price/Num"), "810");
  EXPECT_EQ(TextOf(std::string(kInfo) + "TimeBox/Text"), "56s");
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_unlock"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  EXPECT_EQ(Data().StudyingNum(), 0);
  EXPECT_EQ(Data().StudyID(), "木材采集区Ⅰ");
  EXPECT_TRUE(Research("木材采集区Ⅰ").Studying());
  EXPECT_TRUE(Shown(std::string(kInfo) + "Button_finish"));
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Wallet/Study/Num"), "0 / 1");
  EXPECT_EQ(TextOf("StudyUI/Bg/Wallet/Study/Num"), "0 / 1");
  // The overview row shows the running research counting down.
  EXPECT_TRUE(Shown(std::string(kUpper) + "UnlockedItem[0]/ItemName"));
  Run(6);
  double left = Research("木材采集区Ⅰ").RemainUpgradeTime();
  std::string shown = TextOf(std::string(kUpper) + "UnlockedItem[0]/Count");
  EXPECT_TRUE(shown == Util::Time2String(left) || shown == Util::Time2String(left + kFrame))
      << shown;
  EXPECT_NEAR(FillOf(std::string(kUpper) + "UnlockedItem[0]/Bar/Fill"),
              Research("木材采集区Ⅰ").RemainUpgradeTime() / 56, 0.02);
  // A second research waits for the slot: the busy panel shows the running one.
  SetWallet(5000, 0);
  UpgradeRules::GoToResearch(Sites::WoodSort, "木材分拣Ⅰ");
  Run(1);
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_unlock"));
  ASSERT_TRUE(IsOpen("StudyBusy"));
  Run(1);
  EXPECT_EQ(TextOf("StudyBusy/Bg/Name"), "Timber Yard I");
  EXPECT_FALSE(Research("木材分拣Ⅰ").Studying());
  EXPECT_DOUBLE_EQ(Data().Money(), 5000);
}

// The main screen ends the research when its time is up, with no research panel open; the
// overview row goes back to its count and the tree's next items open.
TEST_F(ResearchPanels, TheMainScreenEndsResearchAlsoAfterARestart) {
  Listen({EventID::StudyFinish, EventID::RefreshBUildingInfo});
  SetWallet(810, 0);
  OpenTimberTree();
  ASSERT_TRUE(Click(Node(0, 0)));
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_unlock"));
  GameEntry::UI()->CloseAllPopUI();
  Run(57);
  EXPECT_TRUE(Research("木材采集区Ⅰ").Studyed());
  EXPECT_FALSE(Research("木材采集区Ⅰ").Studying());
  EXPECT_EQ(Data().StudyingNum(), 1);
  EXPECT_EQ(sent[EventID::StudyFinish], 1);
  EXPECT_EQ(sent[EventID::RefreshBUildingInfo], 1);
  OpenTimberTree();
  EXPECT_EQ(TextOf(std::string(kUpper) + "UnlockedItem[0]/Count"), "1/5");
  EXPECT_TRUE(Shown(Node(0, 0) + "/Green"));
  EXPECT_TRUE(Shown(Node(1, 1) + "/Blue"));

  // A research whose time runs out while the game is closed ends at the next start.
  GameEntry::UI()->CloseAllPopUI();
  Begin("木材采集区升级消耗", 0);
  Quit();
  clock_.Advance(151);
  Launch();
  PassLoading();
  EXPECT_TRUE(Research("木材采集区升级消耗").Studyed());
  EXPECT_FLOAT_EQ(Site(Sites::WoodCollect).CostDown(), 0.8f);
  EXPECT_EQ(Item("木材采集区单价1").UpFee(), 32);  // 40 x 0.8
  EXPECT_EQ(Data().StudyingNum(), 1);
}

TEST_F(ResearchPanels, FinishingEarlyEndsTheResearchAsItsTimeWouldAndOnlyOnce) {
  Research("木材采集区Ⅰ").SetStudyed(true);
  Begin("木材采集区Ⅱ", 0);  // 150 s: 2 diamonds
  Listen({EventID::StudyFinish, EventID::RefreshStudyItemUI, EventID::RefreshStudyItemNum});
  SetWallet(0, 1);
  OpenTimberTree();
  ASSERT_TRUE(Click(Node(1, 0)));
  EXPECT_EQ(TextOf(std::string(kInfo) + "Button_finish/Price/Num"), "2");
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_finish"));
  EXPECT_TRUE(IsOpen("GetDiamondUI"));
  EXPECT_FALSE(Research("木材采集区Ⅱ").Studyed());
  GameEntry::UI()->CloseUI<GetDiamondUI>();
  SetWallet(0, 2);
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_finish"));
  EXPECT_TRUE(Research("木材采集区Ⅱ").Studyed());
  EXPECT_DOUBLE_EQ(Data().Diamond(), 0);
  EXPECT_EQ(Data().StudyingNum(), 1);
  EXPECT_EQ(sent[EventID::StudyFinish], 1);
  EXPECT_EQ(sent[EventID::RefreshStudyItemUI], 1);
  EXPECT_TRUE(Shown(std::string(kInfo) + "Finished"));
  EXPECT_TRUE(Shown(Node(1, 0) + "/Green"));
  EXPECT_TRUE(Shown(Node(2, 0) + "/Blue")) << "its follower opens";
  // Nothing runs any more: a second finish is refused and costs nothing.
  SetWallet(0, 5);
  EXPECT_EQ(StudyJobs::FinishEarly("木材采集区Ⅱ"), StudyJobs::Early::Refused);
  EXPECT_FALSE(StudyJobs::Finish("木材采集区Ⅱ"));
  EXPECT_DOUBLE_EQ(Data().Diamond(), 5);
  EXPECT_EQ(sent[EventID::StudyFinish], 1);
  // The main screen no longer watches it: the research's first end time passes unremarked.
  GameEntry::UI()->CloseAllPopUI();
  keel::Log::Clear();
  Run(160);
  EXPECT_FALSE(keel::Log::Contains(keel::LogLevel::Warning,
                                   "研究<color=red>木材采集区Ⅱ</color>没有在进行; 无法完成"));
  EXPECT_EQ(sent[EventID::StudyFinish], 1);
}

TEST_F(ResearchPanels, TheBusyPanelFinishesTheRunningResearchAndClosesWhenItEnds) {
  Begin("木材采集区Ⅰ", 22);  // 34 s left: 1 diamond
  SetWallet(0, 3);
  OpenPanel<StudyBusy>();
  Run(1);
  ASSERT_TRUE(Click("StudyBusy/Bg/Button_Finish"));
  EXPECT_FALSE(IsOpen("StudyBusy"));
  EXPECT_TRUE(Research("木材采集区Ⅰ").Studyed());
  EXPECT_DOUBLE_EQ(Data().Diamond(), 2);
  Research("木材采集区Ⅱ").SetStudyed(false);
  Begin("木材采集区升级消耗", 150 - 2);
  OpenPanel<StudyBusy>();
  Run(3);
  EXPECT_FALSE(IsOpen("StudyBusy"));
  EXPECT_TRUE(Research("木材采集区升级消耗").Studyed()) << "the main screen ended it";
}

// Effects set a value on the item's site, or both lines for a line pair; a later item of the
// same kind replaces the earlier value.
TEST_F(ResearchPanels, EffectsSetTheSiteValueForBothLinesOfAPair) {
  ResearchItemData cut;
  cut.ID = "cut";
  cut.BuildingID = "木材流水线";
  cut.StudyType = 3;
  cut.number = 20;
  StudyJobs::typeDeal(cut);
  cut.number = 30;
  StudyJobs::typeDeal(cut);
  ResearchItemData price = cut;
  price.StudyType = 4;
  price.number = 50;
  StudyJobs::typeDeal(price);
  ResearchItemData plain = cut;
  plain.StudyType = 1;
  plain.number = 90;
  StudyJobs::typeDeal(plain);
  for (const char* line : {Sites::WoodLine1, Sites::WoodLine2}) {
    EXPECT_FLOAT_EQ(Site(line).CostDown(), 0.7f) << line;
    EXPECT_FLOAT_EQ(Site(line).StudyAddPriceValue(), 1.5f) << line;
  }
  EXPECT_FLOAT_EQ(Site(Sites::WoodSort).CostDown(), 1.0f);
}

// The overview's lower rows: a site a player builds offers its construction (grey while the
// money is short), one that comes with a chain never does; a construction started there shows
// as under construction and its early finish brings the chain.
TEST_F(ResearchPanels, OverviewRowsOfSitesNotBuilt) {
  Site(Sites::IronSort).isFrontBuilding = true;  // a table that offers a chain-only site
  SetWallet(1000, 1);
  OpenPanel<StudyUI>();
  Run(1);
  const std::string steel = std::string(kLower) + "LockedItem[0]";
  EXPECT_EQ(TextOf(steel + "/Name"), "Ore Mine");
  EXPECT_EQ(TextOf(steel + "/Price/Num"), "1.3K");
  EXPECT_TRUE(Shown(steel + "/BtnBg/Btn_hui"));
  EXPECT_FALSE(Shown(std::string(kLower) + "LockedItem[1]/BtnBg")) << "steel sorting";
  ASSERT_TRUE(Click(steel + "/BtnBg/Btn_hui"));
  EXPECT_EQ(Tip(), "Not enough money");
  EXPECT_FALSE(IsOpen("GetMoneyUI"));
  SetWallet(1300, 1);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ASSERT_TRUE(Click(steel + "/BtnBg/buildBtn"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  EXPECT_TRUE(Site(Sites::IronCollect).building());
  const std::string row = std::string(kLower) + "UnlockedItem_build";
  ASSERT_TRUE(Shown(row));
  EXPECT_EQ(TextOf(row + "/Button_finish/Price/Num"), "1");
  ASSERT_TRUE(Click(row + "/Button_finish"));
  EXPECT_EQ(Site(Sites::IronCollect).CurrentLv(), 1);
  EXPECT_EQ(Site(Sites::IronSort).CurrentLv(), 1);
  EXPECT_FALSE(Shown(row));
  EXPECT_EQ(TextOf(std::string(kUpper) + "UnlockedItem[1]/Name"), "Ore Mine");

  // At the money limit the grey button takes the player to the vault instead.
  Site(Sites::IronCollect).SetCurrentLv(0);
  Data().SetMoneyLimit(100);
  SetWallet(100, 0);
  GameEntry::Event()->Send(EventID::RefreshStudyUI);
  ASSERT_TRUE(Click(steel + "/BtnBg/Btn_hui"));
  EXPECT_FALSE(IsOpen("StudyUI"));
  Run(3);
  EXPECT_TRUE(IsOpen("VaultUI"));
}

TEST_F(ResearchPanels, TheWayToAPrerequisiteChoosesItsNode) {
  OpenTimberTree();
  ASSERT_TRUE(Click(Node(2, 1)));
  EXPECT_EQ(TextOf(std::string(kInfo) + "HintBox/Text"), "Finish Timber Yard Cost Cut first");
  ASSERT_TRUE(Shown(std::string(kInfo) + "Button_moveto"));
  ASSERT_TRUE(Click(std::string(kInfo) + "Button_moveto"));
  EXPECT_EQ(TextOf(std::string(kInfo) + "Title"), "Timber Yard Cost Cut");
  EXPECT_TRUE(Shown(Node(1, 1) + "/Selected"));
  EXPECT_FALSE(Shown(Node(2, 1) + "/Selected"));
}

}  // namespace
}  // namespace Oxbeam
