// When interstitials play: every third counted task claim, an order finished after the guide,
// never within the shared cool-down; test mode still counts and cools down.
#include <gtest/gtest.h>

#include <string>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rewards/SDKManager.h"
#include "rewards/TimeItemManger.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Sends the PlayCpAD event with a condition and checks what follows through the number of
// interstitials shown, the finished-task number and the cool-down's remaining seconds. A task
// claim raises the number before it sends, and the third one brings it back to 0. Both conditions
// share one cool-down, so a trigger's effect depends on those before it.
class InterstitialTrigger : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    data_ = GameEntry::Data();
  }
  // What a task claim does: it counts only outside the cool-down, then asks.
  void ClaimTask() {
    if (data_->cpAD_cd() != 0) return;
    data_->SetFinishTaskNum(data_->FinishTaskNum() + 1);
    Trigger(TimeItemManger::kTaskCondition);
  }
  void Trigger(const std::string& condition) {
    GameEntry::Event()->Send(EventID::PlayCpAD, {std::string(condition)});
  }
  DataManager* data_ = nullptr;
};

TEST_F(InterstitialTrigger, EveryThirdCountedTaskPlaysOneAndCoolsDownForAMinute) {
  ClaimTask();
  ClaimTask();
  EXPECT_EQ(ads_.interstitialsShown, 0);
  ClaimTask();
  EXPECT_EQ(ads_.interstitialsShown, 1);
  EXPECT_EQ(data_->FinishTaskNum(), 0);
  EXPECT_NEAR(data_->cpAD_cd(), 60, 0.01);
  // Five claims would be enough for another interstitial if they counted, but each returns early
  // while the cool-down is not 0.
  for (int i = 0; i < 5; ++i) ClaimTask();  // during the cool-down claims do not count
  EXPECT_EQ(data_->FinishTaskNum(), 0);
  // The extra 0.1 s brings the cool-down to exactly 0, the value ClaimTask compares with.
  Run(60.1);
  ClaimTask();
  ClaimTask();
  EXPECT_EQ(ads_.interstitialsShown, 1);
  ClaimTask();
  EXPECT_EQ(ads_.interstitialsShown, 2);
}

TEST_F(InterstitialTrigger, TestModeCountsAndCoolsDownWithoutPlaying) {
  GameEntry::SDK()->SetAdOpen(false);
  for (int i = 0; i < 3; ++i) ClaimTask();
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_EQ(data_->FinishTaskNum(), 0);
  EXPECT_NEAR(data_->cpAD_cd(), 60, 0.01);
}

TEST_F(InterstitialTrigger, AFinishedOrderPlaysOneOnlyAfterTheGuide) {
  // With this flag false the order condition starts no cool-down, which would otherwise block the
  // second trigger below.
  GameEntry::GameData()->SetBool("解锁所有建筑的点击区域", false);  // still in the tutorial
  Trigger(TimeItemManger::kOrderCondition);
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_EQ(data_->cpAD_cd(), 0) << "nothing played, nothing to cool down";
  GameEntry::GameData()->SetBool("解锁所有建筑的点击区域", true);
  Trigger(TimeItemManger::kOrderCondition);
  EXPECT_EQ(ads_.interstitialsShown, 1);
  EXPECT_NEAR(data_->cpAD_cd(), 60, 0.01);
  // Neither another condition nor a repeat during the cool-down raises the count.
  Trigger("其他条件");
  Trigger(TimeItemManger::kOrderCondition);
  EXPECT_EQ(ads_.interstitialsShown, 1);
}

TEST_F(InterstitialTrigger, AnUnreadyInterstitialStillCoolsDown) {
  ads_.interstitialReady = false;
  // Set straight to 3, so a single trigger acts as the third claim.
  data_->SetFinishTaskNum(3);
  Trigger(TimeItemManger::kTaskCondition);
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_NEAR(data_->cpAD_cd(), 60, 0.01);
}

TEST_F(InterstitialTrigger, AClockSetBackNeverStretchesTheCoolDown) {
  // A stored time three hours ahead is what a clock set back leaves behind. The remaining time
  // must read 60 s, not hours.
  data_->SetcpAD_time(Clock::AddSeconds(Platform::Now(), 3 * 3600));
  data_->SetFinishTaskNum(3);
  Trigger(TimeItemManger::kTaskCondition);
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_NEAR(data_->cpAD_cd(), 60, 0.01);
  Run(60.1);
  // No new claim comes first: the blocked trigger has to leave the number at 3 for this one to
  // play.
  Trigger(TimeItemManger::kTaskCondition);
  EXPECT_EQ(ads_.interstitialsShown, 1);
}

}  // namespace
}  // namespace Oxbeam
