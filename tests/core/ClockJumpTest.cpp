// A wall clock that goes back (set back, or back from a date it had jumped to): running timers keep
// the time they had left, and the reward calendar goes on from today without paying twice.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Platform.h"
#include "rewards/RewardManager.h"
#include "rewards/TimedRewards.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

constexpr double kDay = 86400, kYear = 365 * kDay;

class ClockJump : public testing::GameFixture {
 protected:
  DataManager& Data() { return *GameEntry::Data(); }
  BuildingTData& Wood() { return *Data().GetBuildingTData(BuildingTID::木材采集区); }
  // Starts the wood area's level upgrade as the upgrade panel does.
  void StartUpgrade() {
    Wood().SetCurrentLv(1);
    Wood().SetUpgradeing(true);
    Wood().SetBeginUpGradeTime(Platform::Now());
    Data().SetbuildingNum(0);
    Data().SetbuildingID(Wood().ID);
  }
};

TEST_F(ClockJump, ABoostSetBackADayKeepsTheTimeItHadLeft) {
  Launch();
  TimedRewards::ExtendDoubleIncome();
  Run(60);
  clock_.Advance(-kDay);
  Frames(1);
  EXPECT_NEAR(Data().RemainDoubleMTime(), 540, 1);
  TimedRewards::ExtendDoubleIncome();
  EXPECT_NEAR(Data().RemainDoubleMTime(), 1140, 1) << "ten more minutes, never the cap";
}

TEST_F(ClockJump, ABoostSetBackWhileTheGameWasAwayKeepsTheTimeItHadLeft) {
  Launch();
  TimedRewards::ExtendDoubleIncome();
  Run(60);
  Engine().SetPaused(true);
  Quit();
  clock_.Advance(-kDay);
  Launch();
  EXPECT_NEAR(Data().RemainDoubleMTime(), 540, 1);
}

// Started while the clock was a year ahead, the upgrade counts down once the clock is right again.
TEST_F(ClockJump, AnUpgradeStartedWhileTheClockWasAheadCountsDownWhenItComesBack) {
  for (bool restart : {false, true}) {
    SCOPED_TRACE(restart ? "back while the game was away" : "back in play");
    if (!session_->Running()) Launch();
    clock_.Advance(kYear);
    Frames(1);
    StartUpgrade();
    double length = Wood().UpTime();
    ASSERT_GT(length, 20);
    Run(5);
    if (restart) {
      Engine().SetPaused(true);
      Quit();
    }
    clock_.Advance(-kYear);
    if (restart) Launch();
    Run(10);
    EXPECT_NEAR(Wood().RemainUpgradeTime(), length - 15, 1.5);
    Quit();
    clock_.Advance(kDay);  // the next round's save is a day later; nothing of this one runs
    std::filesystem::remove_all(session_->SaveFile().parent_path());
    session_ = std::make_unique<GameSession>(session_->Options(), clock_, device_);
  }
}

// A date more than a day ahead is a clock error: the calendar goes on from today and what was
// claimed on that day counts for today.
TEST_F(ClockJump, TheRewardCalendarGoesOnFromTodayAfterAJumpAYearAhead) {
  Launch();
  RewardManager& reward = *GameEntry::Reward();
  DailyRewardData* day = Data().GetDailyRewardData("daily_1");
  ASSERT_TRUE(reward.GetDailyReward(reward.GetDailyRewardData(*day), false));
  clock_.Advance(kYear);
  Frames(1);
  ASSERT_EQ(reward.CurDayID(), 2) << "the jumped-to date counts as a new day";
  day = Data().GetDailyRewardData("daily_2");
  ASSERT_TRUE(reward.GetDailyReward(reward.GetDailyRewardData(*day), false));
  clock_.Advance(-kYear);
  Frames(1);
  EXPECT_TRUE(reward.HasGetDailyReward) << "nothing is paid twice for today";
  EXPECT_FALSE(reward.GetDailyReward(reward.GetDailyRewardData(*day), false));
  clock_.Advance(kDay);
  Frames(1);
  EXPECT_FALSE(reward.HasGetDailyReward) << "tomorrow is a new day, not a year from now";
  EXPECT_EQ(reward.CurDayID(), 3);
}

}  // namespace
}  // namespace Oxbeam
