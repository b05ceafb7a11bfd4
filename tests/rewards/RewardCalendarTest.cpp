// The daily and online reward calendars over days: one paid claim a day, a missed day keeping
// its slot, the week's wrap with the next variant, a clock set back, and the online minutes with
// their slots and double-tap guard.
#include <gtest/gtest.h>

#include <string>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "platform/TestAdService.h"
#include "rewards/DailyRewardItem.h"
#include "rewards/OnlineRewardItem.h"
#include "rewards/RewardManager.h"
#include "rewards/UIRewardPanel.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Plays the daily and online rewards through RewardManager and UIRewardPanel while the clock jumps
// by whole days. Progress lives in saved keys such as CurDay, DayLoop, OnlineTimes and daily_1, so
// a test sets a key to reach a state and reads keys to check one. The manager pointers belong to
// one run: Restart() quits, launches and fetches them again, and table rows looked up earlier have
// to be looked up again too.
class RewardCalendar : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Start();
  }
  void Start() {
    Launch();
    data_ = GameEntry::Data();
    reward_ = GameEntry::Reward();
    store_ = GameEntry::GameData();
  }
  void Restart() {
    Quit();
    Start();
  }
  // Wall time moves on while the game runs one frame.
  void NextDay(double days = 1) {
    clock_.Advance(days * 86400);
    // The frame lets the running game notice the new date. However many days were added, only this
    // one frame follows them.
    Frames(1);
  }
  void OpenRewards() {
    OpenPanel<UIRewardPanel>();
    Run(0.5);
  }
  DataManager* data_ = nullptr;
  RewardManager* reward_ = nullptr;
  GameDataManager* store_ = nullptr;
};

TEST_F(RewardCalendar, OnePaidClaimADayThroughTheWeek) {
  EXPECT_TRUE(store_->HasKey("DateNow")) << "the first start counts today";
  EXPECT_EQ(reward_->CurDayID(), 1);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store_->GetInt("DayLoop", -1), -1) << "no variant moved yet";
  // Gives the player an income. At 0 a minute the claim would add nothing, and the money check
  // below would pass without a payment.
  data_->GetBuildingTData(BuildingTID::木材采集区)->SetCurrentLv(1);
  double gains = data_->MinuteGains();
  ASSERT_GT(gains, 0);

  OpenRewards();
  // Copied by value before the claim, so the same reward can be handed in again once the panel has
  // changed.
  RewardData day1 = GameEntry::UI()->GetUI<UIRewardPanel>()->CurDailyItem->RewardData;
  ASSERT_EQ(day1.RewardType, 1) << "day 1 pays minutes of income";
  double money = data_->Money();
  ASSERT_TRUE(Click("UIRewardPanel/DailyPanel/Ready/btnClaim"));
  // RewardNum is a number of minutes here, so the payment is the income per minute times that
  // number.
  EXPECT_DOUBLE_EQ(data_->Money(), money + gains * day1.RewardNum);
  EXPECT_FALSE(Widget("UIRewardPanel/DailyPanel/Ready")->ActiveSelf());
  EXPECT_TRUE(Widget("UIRewardPanel/DailyPanel/HasGet")->ActiveSelf());
  EXPECT_TRUE(Widget("UIRewardPanel/DailyPanel/Days/Day1/objComplete")->ActiveSelf());
  // A second claim the same day, even past the panel, pays nothing.
  EXPECT_FALSE(reward_->GetDailyReward(day1, true));
  EXPECT_DOUBLE_EQ(data_->Money(), money + gains * day1.RewardNum);

  // The panel stays open while the date changes, so it has to offer day 2 without being reopened.
  NextDay();
  EXPECT_EQ(reward_->CurDayID(), 2);
  EXPECT_TRUE(Widget("UIRewardPanel/DailyPanel/Ready")->ActiveSelf());
  EXPECT_TRUE(Widget("UIRewardPanel/DailyPanel/Days/Day2/objCur")->ActiveSelf());
  double diamonds = data_->Diamond();
  ASSERT_TRUE(Click("UIRewardPanel/DailyPanel/Ready/btnClaim"));
  // Day 2 adds RewardNum itself as diamonds, without the income factor of day 1.
  EXPECT_DOUBLE_EQ(
      data_->Diamond(),
      diamonds + reward_->GetDailyRewardData(*data_->GetDailyRewardData("daily_2")).RewardNum);
}

TEST_F(RewardCalendar, TheDoubledDailyClaimPaysTwiceThenNothingMore) {
  store_->SetInt("CurDay", 2);  // day 2 pays diamonds
  OpenRewards();
  UIRewardPanel* panel = GameEntry::UI()->GetUI<UIRewardPanel>();
  ASSERT_EQ(panel->CurDailyItem->ID, 2);
  int num = panel->CurDailyItem->RewardData.RewardNum;
  double diamonds = data_->Diamond();
  // The failed view comes first: it must pay nothing and leave the day unclaimed, so that the same
  // button works again.
  ads_.outcome = TestAdService::Outcome::Fail;
  ASSERT_TRUE(Click("UIRewardPanel/DailyPanel/Ready/btnAds"));
  EXPECT_EQ(data_->Diamond(), diamonds);
  EXPECT_FALSE(reward_->HasGetDailyReward);
  ads_.outcome = TestAdService::Outcome::Complete;
  ASSERT_TRUE(Click("UIRewardPanel/DailyPanel/Ready/btnAds"));
  EXPECT_EQ(data_->Diamond(), diamonds + 2 * num);
  EXPECT_EQ(ads_.rewardedShown.back(), "JL_DailyReward");
  panel->ClaimDaily();  // the plain claim after the doubled one
  // Still twice num: the doubled claim used up the day, so the plain one adds no third share.
  EXPECT_EQ(data_->Diamond(), diamonds + 2 * num);
}

TEST_F(RewardCalendar, AMissedDayKeepsItsSlot) {
  // Nothing is claimed before the date moves. Only a claimed day advances the position, so it
  // stays at 1 after one day, after three more and after a restart.
  NextDay();
  EXPECT_EQ(reward_->CurDayID(), 1);
  NextDay(3);  // days skipped
  EXPECT_EQ(reward_->CurDayID(), 1);
  Restart();
  EXPECT_EQ(reward_->CurDayID(), 1);
  EXPECT_FALSE(reward_->HasGetDailyReward);
}

TEST_F(RewardCalendar, TheWeekWrapsToTheNextVariant) {
  // Each round claims the day and then passes it. The position runs from 1 to 7, and the last
  // NextDay() wraps it to 1.
  for (int day = 1; day <= 7; ++day) {
    ASSERT_EQ(reward_->CurDayID(), day);
    DailyRewardData* row = data_->GetDailyRewardData("daily_" + std::to_string(day));
    ASSERT_TRUE(reward_->GetDailyReward(reward_->GetDailyRewardData(*row), false));
    NextDay();
  }
  EXPECT_EQ(reward_->CurDayID(), 1);
  EXPECT_EQ(store_->GetInt("DayLoop"), 1);
  EXPECT_FALSE(store_->HasKey("daily_1")) << "the week's marks are cleared";
  EXPECT_EQ(store_->GetInt("OnlineLoop"), 2) << "the online variant follows the daily one";
  DailyRewardData* day1 = data_->GetDailyRewardData("daily_1");
  // DayLoop is an index from 0, so the stored 1 picks the second entry of RewardDatas.
  EXPECT_EQ(reward_->GetDailyRewardData(*day1).RewardNum, day1->RewardDatas[1].RewardNum);

  // Past the list's end the variant wraps to the second one, not the first.
  store_->SetInt("DayLoop", static_cast<int>(day1->RewardDatas.size()));
  // The size is one past the last index: with three entries, 3 where 0 to 2 are valid. The lookup
  // itself corrects this, answering with entry 1 and writing DayLoop back as 1.
  EXPECT_EQ(reward_->GetDailyRewardData(*day1).RewardNum, day1->RewardDatas[1].RewardNum);
  EXPECT_EQ(store_->GetInt("DayLoop"), 1);
}

TEST_F(RewardCalendar, AClockSetBackPaysNoDayTwice) {
  DailyRewardData* day1 = data_->GetDailyRewardData("daily_1");
  ASSERT_TRUE(reward_->GetDailyReward(reward_->GetDailyRewardData(*day1), false));
  // The next run starts on a date before the claim. If any different date counted as a new day,
  // the position would move on and a second reward could be claimed.
  clock_.Advance(-86400);
  Restart();
  day1 = data_->GetDailyRewardData("daily_1");  // the tables of the new run
  EXPECT_TRUE(reward_->HasGetDailyReward) << "yesterday's date is no new day";
  EXPECT_EQ(reward_->CurDayID(), 1);
  EXPECT_FALSE(reward_->GetDailyReward(reward_->GetDailyRewardData(*day1), false));
  // Back to the real date and on to tomorrow: exactly one step.
  NextDay(2);
  EXPECT_EQ(reward_->CurDayID(), 2);
  EXPECT_FALSE(reward_->HasGetDailyReward);
}

TEST_F(RewardCalendar, OnlineMinutesUnlockTheirSlotsOneClaimATap) {
  // Pins the table's targets, since the times below rest on them: seven minutes lies between 5 and
  // 15, so slot 1 is open and slot 2 is not.
  ASSERT_EQ(reward_->OnlineRow("online_1")->TargetMinutes, 5);
  ASSERT_EQ(reward_->OnlineRow("online_2")->TargetMinutes, 15);
  // Starts at 419 s; the launch and the half second after it are expected to count exactly one
  // more, making 420.
  store_->SetInt("OnlineTimes", 7 * 60 - 1);
  Restart();
  Run(0.5);
  EXPECT_EQ(reward_->OnlineSecond, 7 * 60);
  EXPECT_TRUE(reward_->CanGetOnlineReward);
  data_->GetBuildingTData(BuildingTID::木材采集区)->SetCurrentLv(1);
  OpenRewards();
  ASSERT_TRUE(Click("UIRewardPanel/Tabs/btnOnline"));
  UIRewardPanel* panel = GameEntry::UI()->GetUI<UIRewardPanel>();
  ASSERT_EQ(panel->CurOnlineItem->ID, 1);
  double money = data_->Money();
  double slot1 = RewardManager::Amount(panel->CurOnlineItem->RewardData);
  ASSERT_TRUE(Click("UIRewardPanel/OnlinePanel/btnOnlineClaim"));
  // Called directly, so it does not depend on the button still being there. It must neither pay
  // again nor mark slot 2.
  panel->ClaimOnline();  // a second tap before the guard runs out
  EXPECT_DOUBLE_EQ(data_->Money(), money + slot1);
  EXPECT_EQ(reward_->CurOnlineID(), 2);
  EXPECT_FALSE(reward_->CheckHasGetOnlineReward("online_2"));
  EXPECT_FALSE(reward_->CanGetOnlineReward);
  // Slot 2 opens at 900 s and about 420 are counted, which leaves a wait of about 480 s.
  EXPECT_EQ(reward_->NextOnlineRewardCd, 15 * 60 - reward_->OnlineSecond);
  Frames(1);
  EXPECT_TRUE(Widget("UIRewardPanel/OnlinePanel/btnWait")->ActiveSelf());
  EXPECT_TRUE(Widget("UIRewardPanel/OnlinePanel/Slots/Slot1/objComplete")->ActiveSelf());
}

TEST_F(RewardCalendar, TheRolloverStartsTheOnlineDayAfresh) {
  // Forty minutes is well past the first slot's five. Only that slot is claimed below, so the
  // rollover meets one stored mark and several slots without one.
  store_->SetInt("OnlineTimes", 40 * 60);
  Restart();
  Run(0.5);
  ASSERT_TRUE(
      reward_->GetOnlineReward(reward_->GetOnlineRewardData(*reward_->OnlineRow("online_1"))));
  // Cleared here so that the error checks below see only what the rollover logs.
  keel::Log::Clear();
  NextDay();
  EXPECT_EQ(reward_->CurOnlineID(), 1);
  EXPECT_FALSE(store_->HasKey("online_1"));
  // The slots never claimed had nothing to delete: no error for them.
  for (const char* slot : {"online_2", "online_3", "online_4"})
    EXPECT_FALSE(keel::Log::Contains(keel::LogLevel::Error,
                                     std::string("不存在数据:") + slot + ",删除失败"));
  // With -1 as the default, reading 0 proves that the key was rewritten, while the slot's mark
  // above was deleted.
  EXPECT_EQ(store_->GetInt("OnlineTimes", -1), 0) << "yesterday's seconds are gone from the save";
  // A run that starts with today's daily reward taken counts no online time.
  DailyRewardData* day = data_->GetDailyRewardData("daily_1");
  ASSERT_TRUE(reward_->GetDailyReward(reward_->GetDailyRewardData(*day), false));
  Restart();
  // Taken after the restart, so the comparison covers just the three seconds that follow.
  int counted = reward_->OnlineSecond;
  Run(3);
  EXPECT_EQ(reward_->OnlineSecond, counted);
}

}  // namespace
}  // namespace Oxbeam
