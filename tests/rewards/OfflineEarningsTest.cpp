// Offline earnings: offered after more than ten minutes away once unlocked, the amount (computed
// without wrapping), the plain claim within the money limit, the doubled claim beyond it, and
// claims that pay once.
#include <gtest/gtest.h>

#include "core/UtilExtension.h"
#include "rewards/OfflineUI.h"
#include "rewards/RewardFixture.h"

namespace Oxbeam {
namespace {

class OfflineEarnings : public testing::RewardFixture {
 protected:
  // The player leaves (the app goes to the background and ends) and comes back after seconds.
  void ComeBackAfter(double seconds, bool unlocked = true) {
    GameEntry::GameData()->SetBool("解锁所有建筑的点击区域", true);
    data_->SetIsGetoffTime(unlocked);
    Engine().SetPaused(true);
    Quit();
    clock_.Advance(seconds);
    keel::Log::Clear();
    Launch();
    PassLoading();
    data_ = GameEntry::Data();
    Run(0.5);
  }
};

TEST(OfflineAmount, ATenthOfTheIncomeAwayMadeWholeWithoutWrapping) {
  struct Case {
    double minuteGains, seconds, amount;
  };
  // Halves go to the even neighbour; ten days at ten million a minute stay positive.
  for (Case c : {Case{1000, 3600, 6000}, Case{1000, 601, 1002}, Case{45, 100, 8}, Case{27, 100, 4},
                 Case{15, 100, 2}, Case{1e7, 10 * 86400, 1.44e10}, Case{1000, -3600, 0}}) {
    EXPECT_EQ(OfflineUI::Amount(c.minuteGains, c.seconds), c.amount)
        << c.minuteGains << " a minute, " << c.seconds << " s";
  }
}

TEST_F(OfflineEarnings, OfferedOnlyAfterMoreThanTenMinutesAwayOnceUnlocked) {
  struct Case {
    double away;
    bool unlocked, offered;
  };
  for (Case c : {Case{600, true, false}, Case{601, true, true}, Case{5 * 3600, false, false},
                 Case{-3600, true, false}}) {
    ComeBackAfter(c.away, c.unlocked);
    EXPECT_EQ(Panel("OfflineUI") != nullptr, c.offered) << c.away << " s, unlocked " << c.unlocked;
    EXPECT_EQ(keel::Log::Contains(keel::LogLevel::Info, "离线时间不足"), !c.offered) << c.away;
    EXPECT_NE(Panel("UImain"), nullptr);
    if (c.offered) Click("OfflineUI/Bg/CloseBtn");
    Run(0.5);
  }
}

TEST_F(OfflineEarnings, FiveHoursAwayFillTheBarAndPayForAllFive) {
  ComeBackAfter(5 * 3600);
  ASSERT_NE(Panel("OfflineUI"), nullptr);
  double amount = OfflineUI::Amount(data_->MinuteGains(), 5 * 3600);
  EXPECT_EQ(FillOf("OfflineUI/Bg/Progress"), 1.0f);
  EXPECT_EQ(TextOf("OfflineUI/Bg/Text_jd"), "05h00m00s");
  EXPECT_EQ(TextOf("OfflineUI/Bg/Text_money1"), UtilExtension::double2String(amount));
  EXPECT_EQ(TextOf("OfflineUI/Bg/Text_money2"), UtilExtension::double2String(2 * amount));
  double money = data_->Money();
  ASSERT_LT(money + amount, data_->MoneyLimit());
  Click("OfflineUI/Bg/Button_get");
  EXPECT_EQ(data_->Money(), money + amount);
  Run(0.5);
  EXPECT_EQ(Panel("OfflineUI"), nullptr);
}

TEST_F(OfflineEarnings, AtTheLimitThePlainClaimAddsNothingAndTheDoubledOneAddsAll) {
  for (bool doubled : {false, true}) {
    ComeBackAfter(3600);
    ASSERT_NE(Panel("OfflineUI"), nullptr);
    auto* panel = GameEntry::UI()->GetUI<OfflineUI>();
    double limit = data_->MoneyLimit();
    data_->SetMoney(limit);
    Click(doubled ? "OfflineUI/Bg/Button_AD" : "OfflineUI/Bg/Button_get");
    EXPECT_EQ(data_->Money(), doubled ? limit + 2 * panel->num : limit) << doubled;
    EXPECT_NEAR(data_->cpAD_cd(), doubled ? 15 : 0, 0.05);
    Run(0.5);
    EXPECT_EQ(Panel("OfflineUI"), nullptr);
  }
}

// Near the limit the plain claim shows what the vault can still take; the doubled claim, which
// the limit does not cut, shows all of it.
TEST_F(OfflineEarnings, ThePlainAmountShowsWhatTheVaultCanStillTake) {
  data_->SetMoney(data_->MoneyLimit() - 50);
  ComeBackAfter(3600);
  ASSERT_NE(Panel("OfflineUI"), nullptr);
  double amount = GameEntry::UI()->GetUI<OfflineUI>()->num;
  ASSERT_GT(amount, 50);
  EXPECT_EQ(TextOf("OfflineUI/Bg/Text_money1"), "50 (vault full)");
  EXPECT_EQ(TextOf("OfflineUI/Bg/Text_money2"), UtilExtension::double2String(2 * amount));
}

TEST_F(OfflineEarnings, EveryClaimPaysOnce) {
  ComeBackAfter(3600);
  auto* panel = GameEntry::UI()->GetUI<OfflineUI>();
  ASSERT_NE(panel, nullptr);
  const double num = panel->num;
  double money = data_->Money();
  // A second tap during the pop-out, then the doubled claim.
  Click("OfflineUI/Bg/Button_get");
  Click("OfflineUI/Bg/Button_get");
  Click("OfflineUI/Bg/Button_AD");
  EXPECT_EQ(data_->Money(), money + num);
  EXPECT_TRUE(ads_.rewardedShown.empty()) << "the doubled claim was no longer offered";
  Run(0.5);

  // An advertisement that answers after the plain claim.
  ComeBackAfter(3600);
  ads_.outcome = TestAdService::Outcome::Hold;
  money = data_->Money();
  Click("OfflineUI/Bg/Button_AD");
  Click("OfflineUI/Bg/Button_get");
  ads_.FinishHeld(true);
  EXPECT_EQ(data_->Money(), money + GameEntry::UI()->GetUI<OfflineUI>()->num);
  Run(0.5);

  // A failed view leaves both claims.
  ComeBackAfter(3600);
  ads_.outcome = TestAdService::Outcome::Fail;
  money = data_->Money();
  Click("OfflineUI/Bg/Button_AD");
  EXPECT_EQ(data_->Money(), money);
  EXPECT_TRUE(Click("OfflineUI/Bg/Button_get"));
  EXPECT_GT(data_->Money(), money);
}

TEST_F(OfflineEarnings, ClosingForfeitsTheAmountAndItIsNotOfferedAgainWithoutANewAbsence) {
  ComeBackAfter(3600);
  double money = data_->Money();
  Click("OfflineUI/Bg/CloseBtn");
  Run(0.5);
  EXPECT_EQ(Panel("OfflineUI"), nullptr);
  EXPECT_EQ(data_->Money(), money);
  ComeBackAfter(30);
  EXPECT_EQ(Panel("OfflineUI"), nullptr);
}

}  // namespace
}  // namespace Oxbeam
