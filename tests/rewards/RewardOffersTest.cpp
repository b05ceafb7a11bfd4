// The four offers for a watched advertisement: what a completed and a failed view do, the
// double-income extension and its cap, the money offer's stages and the money limit, what
// halving tells the main screen, and one-shot claims against late and repeated answers.
#include <gtest/gtest.h>

#include <functional>

#include "core/TipsManager.h"
#include "core/UtilExtension.h"
#include "engine/ui/Button.h"
#include "rewards/DoubleRewardUI.h"
#include "rewards/GetDiamondUI.h"
#include "rewards/GetMoneyUI.h"
#include "rewards/RewardFixture.h"
#include "rewards/TimeHalvedUI.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {
namespace {

using keel::LogLevel;

// Plays the four advertisement offers through their panels against a scripted ad service that
// completes, fails, holds back or is not ready to show a view. The Offers table pairs each panel
// with a way to open it, its claim button and a check of the grant; the first two tests walk that
// table and compare Wallet snapshots taken around a tap. The later tests take one offer at a time,
// moving time with Run or setting the end time directly. Held views wait until FinishHeld, so a
// test can tap again or close the panel before the answer arrives.
class RewardOffers : public testing::RewardFixture {
 protected:
  struct Wallet {
    double money, diamond, doubleLeft, halfLeft;
    int bs;
    float timeHalfNum;
  };
  // The values are matched to Wallet's fields by position, so both must change together: two
  // swapped doubles would still compile. A double income already over counts as 0 s left, not as a
  // negative time.
  Wallet Now() {
    return {data_->Money(),       data_->Diamond(), std::max(0.0, data_->RemainDoubleMTime()),
            data_->timeHalf_cd(), data_->bs(),      data_->TimeHalfNum()};
  }
  // The table is static and has no fixture of its own, so open receives the running test. The
  // claim button is looked up under the panel's Bg node. staysOpen tells whether the panel
  // survives a completed view, holdsOff whether that view keeps interstitials away for 15 s.
  struct Offer {
    const char* panel;
    std::function<void(RewardOffers&)> open;
    const char* claim;
    bool staysOpen, holdsOff;
    // What a completed view changed.
    std::function<void(const Wallet& before, const Wallet& after, double minute)> check;
  };
  // The order matters: the list of shown views at the end of the first test follows it, and the
  // double income granted first still runs when the money offer is claimed.
  static std::vector<Offer> Offers() {
    return {
        {"DoubleRewardUI", [](RewardOffers& t) { t.Open<DoubleRewardUI>(); }, "Button_AD", true,
         false,
         [](const Wallet&, const Wallet& a, double) {
           EXPECT_EQ(a.bs, 2);
           EXPECT_NEAR(a.doubleLeft, 600, 0.05);
         }},
        {"GetMoneyUI", [](RewardOffers& t) { t.Open<GetMoneyUI>(); }, "Button_Claim", false, true,
         [](const Wallet& b, const Wallet& a, double minute) {
           EXPECT_EQ(a.money, b.money + 6 * minute);
         }},
        {"GetDiamondUI", [](RewardOffers& t) { t.Open<GetDiamondUI>(); }, "Button_Claim", false,
         true,
         [](const Wallet& b, const Wallet& a, double) { EXPECT_EQ(a.diamond, b.diamond + 30); }},
        {"TimeHalvedUI", [](RewardOffers& t) { t.Open<TimeHalvedUI>(); }, "Button_Claim", false,
         true,
         [](const Wallet&, const Wallet& a, double) {
           EXPECT_EQ(a.timeHalfNum, 0.5f);
           EXPECT_NEAR(a.halfLeft, 600, 0.05);
         }},
    };
  }
};

TEST_F(RewardOffers, ACompletedViewGrantsAndAFailedOneChangesNothing) {
  for (const Offer& offer : Offers()) {
    SCOPED_TRACE(offer.panel);
    const std::string claim = std::string(offer.panel) + "/Bg/" + offer.claim;
    // Read anew for each offer, because the 600 s of double income from the first one outlast its
    // 72 s round and raise the money offer's 6 minutes of income.
    double minute = data_->MinuteGains();

    ads_.outcome = TestAdService::Outcome::Fail;
    offer.open(*this);
    Wallet before = Now();
    ASSERT_TRUE(Click(claim));
    Run(1);
    Wallet after = Now();
    // The time left is not compared: double income granted by an earlier offer runs down during
    // the second just played.
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(after.bs, before.bs);
    EXPECT_EQ(after.timeHalfNum, before.timeHalfNum);
    EXPECT_NE(Panel(offer.panel), nullptr) << "the player may try again";
    // This tap is a second failed view, so each offer shows three: two failed and one completed.
    EXPECT_TRUE(Click(claim)) << "the claim stays available";

    ads_.outcome = TestAdService::Outcome::Complete;
    before = Now();
    ASSERT_TRUE(Click(claim));
    // Checked before any time runs, so the granted 600 s and the 15 s hold-off are still whole.
    offer.check(before, Now(), minute);
    EXPECT_NEAR(data_->cpAD_cd(), offer.holdsOff ? 15 : 0, 0.05);
    Run(10);
    // 10 s into a 15 s hold-off the interstitial must stay away; after double income, which starts
    // none, it must play.
    EXPECT_EQ(TaskTriggerPlays(), !offer.holdsOff) << "an interstitial 10 s later";
    Run(1);
    EXPECT_EQ(Panel(offer.panel) != nullptr, offer.staysOpen);
    if (offer.staysOpen) Click(std::string(offer.panel) + "/Bg/CloseBtn");
    Run(61);  // past every cool-down
  }
  EXPECT_EQ(ads_.rewardedShown,
            (std::vector<std::string>{"JL_DoubleIncome", "JL_DoubleIncome", "JL_DoubleIncome",
                                      "JL_MoreMoney", "JL_MoreMoney", "JL_MoreMoney",
                                      "JL_MoreDiamond", "JL_MoreDiamond", "JL_MoreDiamond",
                                      "JL_TimeHalf", "JL_TimeHalf", "JL_TimeHalf"}));
}

// For a few seconds after an advertisement closed the next one still loads: a tap on an offer
// then tells the player why nothing plays, grants nothing, and leaves the offer open.
TEST_F(RewardOffers, AnAdvertisementStillLoadingIsToldToThePlayer) {
  ads_.rewardedReady = false;
  for (const Offer& offer : Offers()) {
    SCOPED_TRACE(offer.panel);
    offer.open(*this);
    // Emptied for each offer, or the message left by the previous one would satisfy the check
    // below.
    GameEntry::Tips()->txtMsg->SetText("");
    Wallet before = Now();
    ASSERT_TRUE(Click(std::string(offer.panel) + "/Bg/" + offer.claim));
    EXPECT_EQ(GameEntry::Tips()->txtMsg->PlainText(), "The ad is still loading");
    Wallet after = Now();
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.diamond, before.diamond);
    EXPECT_EQ(after.bs, before.bs);
    EXPECT_EQ(after.timeHalfNum, before.timeHalfNum);
    EXPECT_NE(Panel(offer.panel), nullptr);
    ASSERT_TRUE(Click(std::string(offer.panel) + "/Bg/CloseBtn"));
    Run(1);
  }
  EXPECT_TRUE(ads_.rewardedShown.empty());
}

// Each case overwrites the end time, so nothing carries over from the one before: 1500 + 600 =
// 2100 is cut to 1800, and -50 counts as 0 and gives 600.
TEST_F(RewardOffers, DoubleIncomeGrowsBy10MinutesUpTo30) {
  struct Case {
    double left, expected;
  };
  // 2 hours left can only come from a clock set back: it reads, and grows, as 30 minutes.
  for (Case c : {Case{0, 600}, Case{-50, 600}, Case{600, 1200}, Case{1500, 1800}, Case{1790, 1800},
                 Case{7200, 1800}}) {
    Open<DoubleRewardUI>();
    data_->SetDoubleRewardEndTime(Later(c.left));
    Click("DoubleRewardUI/Bg/Button_AD");
    EXPECT_NEAR(data_->RemainDoubleMTime(), c.expected, 0.05) << c.left;
    EXPECT_NE(Panel("DoubleRewardUI"), nullptr);
    Click("DoubleRewardUI/Bg/CloseBtn");
    Run(0.5);
    EXPECT_EQ(Panel("DoubleRewardUI"), nullptr);
  }
}

TEST_F(RewardOffers, DoubleIncomeRunningOutInThePanelShowsZeroAndSingleIncome) {
  double single = data_->MinuteGains();
  Open<DoubleRewardUI>();
  Click("DoubleRewardUI/Bg/Button_AD");
  EXPECT_EQ(data_->MinuteGains(), 2 * single);
  Run(1);
  EXPECT_EQ(TextOf("DoubleRewardUI/Bg/Text_jd"), "09m59s");
  // The bar is measured against the 30 minute cap, not the 10 minutes granted: 599 / 1800 is about
  // 0.33.
  EXPECT_NEAR(FillOf("DoubleRewardUI/Bg/Progress"), 599.0 / 1800, 0.002);
  data_->SetDoubleRewardEndTime(Later(1));
  Run(1.1);
  EXPECT_EQ(TextOf("DoubleRewardUI/Bg/Text_jd"), "0m");
  EXPECT_EQ(FillOf("DoubleRewardUI/Bg/Progress"), 0);
  EXPECT_EQ(data_->bs(), 1);
  EXPECT_EQ(data_->MinuteGains(), single);
}

TEST_F(RewardOffers, MoneyOfferPaysMoreFromStage22AndBeyondTheLimit) {
  const double minute = data_->MinuteGains();
  for (int stage : {21, 22}) {
    int minutes = stage < 22 ? 6 : 20;
    GameEntry::GameData()->SetInt("任务阶段", stage);
    // Starting exactly at the limit makes a capped payment visible, since it would add nothing.
    data_->SetMoney(data_->MoneyLimit());
    Open<GetMoneyUI>();
    EXPECT_EQ(TextOf("GetMoneyUI/Bg/Num"), UtilExtension::double2String(minute * minutes));
    Click("GetMoneyUI/Bg/Button_Claim");
    EXPECT_EQ(data_->Money(), data_->MoneyLimit() + minute * minutes) << stage;
    Run(3);
  }
}

TEST_F(RewardOffers, HalvingTellsTheMainScreenWhenToOfferItAgain) {
  // A reference to the fixture's own list, so clearing it below leaves only the second visit's
  // events.
  std::vector<float>& sent = WatchHalfTimeEvents();
  Open<TimeHalvedUI>();
  Click("TimeHalvedUI/Bg/CloseBtn");
  Run(0.5);
  EXPECT_EQ(sent, std::vector<float>{300.0f}) << "left without watching";
  sent.clear();
  Open<TimeHalvedUI>();
  Click("TimeHalvedUI/Bg/Button_Claim");
  Run(0.5);
  EXPECT_EQ(Panel("TimeHalvedUI"), nullptr);
  // Comparing the whole list also proves that closing after a grant does not add the 300 of an
  // unwatched visit.
  EXPECT_EQ(sent, std::vector<float>{600.0f}) << "the grant's, and nothing more on closing";
}

TEST_F(RewardOffers, OnlyTheFirstCompletedViewPays) {
  ads_.outcome = TestAdService::Outcome::Hold;
  Open<GetMoneyUI>();
  Click("GetMoneyUI/Bg/Button_Claim");
  Click("GetMoneyUI/Bg/Button_Claim");
  // Two taps leave two views waiting, because the button stays usable until a view has paid.
  ASSERT_EQ(ads_.held.size(), 2u);
  double money = data_->Money(), minute = data_->MinuteGains();
  ads_.FinishHeld(true);
  EXPECT_EQ(data_->Money(), money + 6 * minute);
  EXPECT_FALSE(
      Widget("GetMoneyUI/Bg/Button_Claim")->GetComponent<keel::Button>()->IsInteractable());
  ads_.FinishHeld(true);
  EXPECT_EQ(data_->Money(), money + 6 * minute);
  // The warning shows that the second answer did arrive and was turned down, which the unchanged
  // money alone would not prove.
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Warning,
                                  "GetMoneyUI: the advertisement finished after the panel "
                                  "closed; nothing is granted"));
}

TEST_F(RewardOffers, AnAnswerAfterThePanelClosedGrantsNothing) {
  ads_.outcome = TestAdService::Outcome::Hold;
  Open<GetDiamondUI>();
  Click("GetDiamondUI/Bg/Button_Claim");
  Click("GetDiamondUI/Bg/CloseBtn");
  // Lets the pop-out finish, so the answer finds no panel at all.
  Run(0.5);
  ASSERT_EQ(Panel("GetDiamondUI"), nullptr);
  double diamonds = data_->Diamond();
  ads_.FinishHeld(true);
  Run(1);
  EXPECT_EQ(data_->Diamond(), diamonds);
  // A refused view starts no hold-off for interstitials either.
  EXPECT_EQ(data_->cpAD_cd(), 0);
}

TEST_F(RewardOffers, EachCompletedDoubleIncomeViewGrantsOnce) {
  ads_.outcome = TestAdService::Outcome::Hold;
  Open<DoubleRewardUI>();
  Click("DoubleRewardUI/Bg/Button_AD");
  Click("DoubleRewardUI/Bg/Button_AD");
  // Each call answers one held view: the completed one adds 600 s, the failed one nothing. The
  // panel stays open, so a third view may add another 600.
  ads_.FinishHeld(true);
  ads_.FinishHeld(false);
  EXPECT_NEAR(data_->RemainDoubleMTime(), 600, 0.05);
  Click("DoubleRewardUI/Bg/Button_AD");
  ads_.FinishHeld(true);
  EXPECT_NEAR(data_->RemainDoubleMTime(), 1200, 0.05);
}

}  // namespace
}  // namespace Oxbeam
