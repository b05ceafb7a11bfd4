// The main screen's part in the reward offers: its launchers, the end of double income and
// halved times (also when they ran out while the game was closed), and the rhythm of the side
// offers that slide in from the right.
#include <gtest/gtest.h>

#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "rewards/RewardFixture.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {

// Watches the main screen's offers and timed rewards by setting the data directly and letting game
// time run. Reopen closes and opens UImain so that it takes up end times changed behind its back.
// Side offers need AllowSideOffers first; OpenAndLeave then walks through one without a view,
// which starts its wait. The Run lengths around the five-minute waits add up closely, so a change
// in one helper shifts the checks that follow.
class MainScreenOffers : public testing::RewardFixture {
 protected:
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  // The widget has to exist; unlike Shown, this has no answer for a missing one.
  float X(const std::string& path) { return Widget(path)->GetTransform().LocalPosition().x; }
  void Reopen() {
    GameEntry::UI()->CloseUI<UImain>();
    Frames(1);
    OpenPanel<UImain>(UILevel::Common);
    Frames(1);
  }
  // Sets the saved flag directly, in place of playing up to the first stage reward.
  void AllowSideOffers() { GameEntry::GameData()->SetBool(TaskManager::kSideOffersFlag, true); }
  // Opens a side offer and leaves it without watching.
  void OpenAndLeave(const std::string& side, const std::string& panel) {
    ASSERT_TRUE(Click("UImain/SideOffers/" + side));
    ASSERT_NE(Panel(panel), nullptr);
    Run(0.5);
    ASSERT_TRUE(Click(panel + "/Bg/CloseBtn"));
    // These 0.5 seconds already count towards the offer's five-minute wait.
    Run(0.5);
  }
};

TEST_F(MainScreenOffers, WalletAndDoubleIncomeButtonsOpenTheirOffers) {
  struct Case {
    const char* button;
    const char* panel;
  };
  for (Case c : {Case{"Top/GoldBar/Add_money", "GetMoneyUI"},
                 Case{"Top/DiamondBar/Add_Diamond", "GetDiamondUI"},
                 Case{"Boosts/Button_DoubleM", "DoubleRewardUI"}}) {
    ASSERT_TRUE(Click(std::string("UImain/") + c.button)) << c.button;
    EXPECT_NE(Panel(c.panel), nullptr) << c.button;
    Run(0.5);
    Click(std::string(c.panel) + "/Bg/CloseBtn");
    Run(0.5);
    EXPECT_EQ(Panel(c.panel), nullptr);
  }
}

// Income past the limit is lost: the money bar says the vault is full and leads to it.
TEST_F(MainScreenOffers, AFullVaultIsMarkedOnTheMoneyBarWhichLeadsToTheVault) {
  EXPECT_FALSE(Shown("UImain/Top/GoldBar/VaultFull"));
  data_->SetMoney(data_->MoneyLimit());
  // The test sends the event itself after changing the money, so that the bar is told to refresh.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_TRUE(Shown("UImain/Top/GoldBar/VaultFull"));
  EXPECT_EQ(FillOf("UImain/Top/GoldBar/MoneyLimitBg/Progress_money"), 1.0f);
  ASSERT_TRUE(Click("UImain/Top/GoldBar/VaultFull"));
  Run(3);
  EXPECT_NE(Panel("VaultUI"), nullptr);
  // A single coin below the limit is enough to end the mark.
  data_->SetMoney(data_->MoneyLimit() - 1);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_FALSE(Shown("UImain/Top/GoldBar/VaultFull"));
}

TEST_F(MainScreenOffers, TimedRewardsEndWhenTheirTimeIsUp) {
  data_->Setbs(2);
  data_->SetDoubleRewardEndTime(Later(3));
  data_->SetTimeHalfNum(0.5f);
  data_->SettimeHalf_endtime(Later(300));
  Reopen();
  EXPECT_TRUE(Shown("UImain/Boosts/Button_DoubleM/Bg"));
  EXPECT_TRUE(Shown("UImain/Boosts/TimeHalfjdBg"));
  // 300 seconds left out of the 600-second cap fill half the bar.
  EXPECT_NEAR(FillOf("UImain/Boosts/TimeHalfjdBg/TimehalfJd"), 0.5, 0.01);
  Run(3.1);
  EXPECT_EQ(data_->bs(), 1);
  EXPECT_FALSE(Shown("UImain/Boosts/Button_DoubleM/Bg"));
  EXPECT_EQ(data_->TimeHalfNum(), 0.5f);
  // Halved times show their time left as double income does.
  EXPECT_EQ(TextOf("UImain/Boosts/TimeHalfjdBg/Text_time"), "04m56s");
  // Together with the 3.1 seconds before, this makes 300.1, just past the end.
  Run(297);
  EXPECT_EQ(data_->TimeHalfNum(), 1.0f);
  EXPECT_FALSE(Shown("UImain/Boosts/TimeHalfjdBg"));
}

TEST_F(MainScreenOffers, RewardsThatEndedWhileTheGameWasClosedAreResetAtOpening) {
  data_->Setbs(2);
  data_->SetDoubleRewardEndTime(Later(60));
  data_->SetTimeHalfNum(0.5f);
  data_->SettimeHalf_endtime(Later(60));
  GameEntry::GameData()->SetBool("解锁所有建筑的点击区域", true);  // a returning player
  Engine().SetPaused(true);
  Quit();
  // An hour passes with no session running, far beyond both 60-second ends, so the reset can only
  // happen when the game opens.
  clock_.Advance(3600);
  Launch();
  PassLoading();
  ASSERT_NE(Panel("UImain"), nullptr);
  EXPECT_EQ(GameEntry::Data()->bs(), 1);
  EXPECT_EQ(GameEntry::Data()->TimeHalfNum(), 1.0f);
  EXPECT_FALSE(Shown("UImain/Boosts/Button_DoubleM/Bg"));
}

TEST_F(MainScreenOffers, AClockSetBackNeverLeavesMoreThanTheCap) {
  data_->Setbs(2);
  // An end five hours ahead is what a clock set back would leave behind. Opening the screen cuts
  // it to 1800 seconds for double income and 600 for halved times.
  data_->SetDoubleRewardEndTime(Later(5 * 3600));
  data_->SetTimeHalfNum(0.5f);
  data_->SettimeHalf_endtime(Later(5 * 3600));
  Reopen();
  EXPECT_LE(data_->RemainDoubleMTime(), 1800);
  EXPECT_LE(data_->timeHalf_cd(), 600);
  EXPECT_EQ(TextOf("UImain/Boosts/Button_DoubleM/Bg/Text_time"), "30m00s");
  // One second past the longer cap, so both rewards must be over.
  Run(1801);
  EXPECT_EQ(data_->bs(), 1);
  EXPECT_EQ(data_->TimeHalfNum(), 1.0f);
}

TEST_F(MainScreenOffers, NoSideOffersBeforeTheFirstStageReward) {
  // Well beyond the 1.1 seconds after which the tests below find their offers in place.
  Run(5);
  for (const char* side : {"GetMoney", "GetDiamond", "TimeHalve"})
    EXPECT_FALSE(Shown(std::string("UImain/SideOffers/") + side)) << side;
}

TEST_F(MainScreenOffers, DiamondsFirstThenMoneyThenDiamondsAgainAfterFiveMinutes) {
  AllowSideOffers();
  Run(1.1);
  EXPECT_TRUE(Shown("UImain/SideOffers/GetDiamond"));
  // After 1.1 seconds the slide-in has finished and the offer rests at kInX.
  EXPECT_NEAR(X("UImain/SideOffers/GetDiamond"), UImain::kInX, 0.01);
  EXPECT_FALSE(Shown("UImain/SideOffers/GetMoney"));
  OpenAndLeave("GetDiamond", "GetDiamondUI");
  Run(1.1);
  EXPECT_FALSE(Shown("UImain/SideOffers/GetDiamond"));
  EXPECT_TRUE(Shown("UImain/SideOffers/GetMoney")) << "the money offer takes its place at once";
  OpenAndLeave("GetMoney", "GetMoneyUI");
  Run(1.1);
  EXPECT_FALSE(Shown("UImain/SideOffers/GetMoney"));
  EXPECT_FALSE(Shown("UImain/SideOffers/GetDiamond"));
  // Since the diamond offer was closed, about 0.5 + 1.1 + 1 + 1.1 seconds have passed; 295 more
  // make 298.7, just short of the 300.
  Run(295);
  EXPECT_FALSE(Shown("UImain/SideOffers/GetDiamond"));
  // Now about 302.7 seconds for the diamonds, while the money offer, closed later, is still
  // waiting.
  Run(4);
  EXPECT_TRUE(Shown("UImain/SideOffers/GetDiamond")) << "five minutes after its own closing";
  EXPECT_FALSE(Shown("UImain/SideOffers/GetMoney"));
}

TEST_F(MainScreenOffers, HalvingReturnsFiveMinutesAfterBeingLeftAndAfterAViewOnceAllIsOver) {
  AllowSideOffers();
  Run(1.1);
  ASSERT_TRUE(Shown("UImain/SideOffers/TimeHalve"));
  OpenAndLeave("TimeHalve", "TimeHalvedUI");
  Run(1.1);
  EXPECT_FALSE(Shown("UImain/SideOffers/TimeHalve"));
  // 0.5 + 1.1 + 297 makes about 298.6 seconds since the closing; the 2 seconds below carry it past
  // 300.
  Run(297);
  EXPECT_FALSE(Shown("UImain/SideOffers/TimeHalve"));
  Run(2);
  EXPECT_TRUE(Shown("UImain/SideOffers/TimeHalve")) << "five minutes after it was left";
  ASSERT_TRUE(Click("UImain/SideOffers/TimeHalve"));
  Run(0.5);
  ASSERT_TRUE(Click("TimeHalvedUI/Bg/Button_Claim"));
  Run(1.5);
  EXPECT_FALSE(Shown("UImain/SideOffers/TimeHalve"));
  EXPECT_TRUE(Shown("UImain/Boosts/TimeHalfjdBg"));
  // With the 1.5 seconds above this passes 600, the longest that halved time can last.
  Run(600);
  EXPECT_EQ(data_->TimeHalfNum(), 1.0f) << "halved time is over";
  EXPECT_TRUE(Shown("UImain/SideOffers/TimeHalve")) << "and so is the wait after the view";
}

TEST_F(MainScreenOffers, AHalfScreenPanelPushesTheSideOffersOutAndBack) {
  AllowSideOffers();
  Run(1.1);
  // The event alone moves the offers; no half-screen panel has to be open.
  GameEntry::Event()->Send(EventID::openHalfUI);
  Run(1.1);
  EXPECT_NEAR(X("UImain/SideOffers/GetDiamond"), UImain::kOffScreenX, 0.01);
  EXPECT_NEAR(X("UImain/SideOffers/TimeHalve"), UImain::kOffScreenX, 0.01);
  GameEntry::Event()->Send(EventID::CloseHalfUI);
  Run(1.1);
  // Coming back, the offers rest at kBackX, which is checked apart from the kInX of the first
  // slide-in.
  EXPECT_NEAR(X("UImain/SideOffers/GetDiamond"), UImain::kBackX, 0.01);
  EXPECT_NEAR(X("UImain/SideOffers/TimeHalve"), UImain::kBackX, 0.01);
  // The return brings back only the offers that were out before, so money stays hidden.
  EXPECT_FALSE(Shown("UImain/SideOffers/GetMoney"));
}

}  // namespace
}  // namespace Oxbeam
