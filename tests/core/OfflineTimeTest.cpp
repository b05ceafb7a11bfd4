// Offline bookkeeping: the minute stamp, pauses, and the time away measured on return.
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "screens/GameManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class OfflineTime : public testing::GameFixture {
 protected:
  double OffTime() { return GameEntry::Data()->offTime(); }
  double Stamp() { return GameEntry::GameData()->GetDouble(UserData::OfflineDate, -1); }
};

TEST_F(OfflineTime, FirstLaunchCountsNothing) {
  Launch();
  EXPECT_EQ(OffTime(), 0);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "本次离线时长:<color=green>0秒</color>"));
}

TEST_F(OfflineTime, BackgroundThenAwayMeasuresExactlyTheTimeAway) {
  Launch();
  Run(10);
  Engine().SetPaused(true);
  Quit();
  clock_.Advance(600);
  Launch();
  EXPECT_EQ(OffTime(), 600);
  EXPECT_FALSE(OffTime() > 600);  // ten minutes away are not more than ten minutes
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "本次离线时长:<color=green>600秒</color>"));
}

TEST_F(OfflineTime, QuittingWithoutBackgroundCountsUpToAMinuteMore) {
  Launch();
  Run(90);  // stamps at 0 s and 60 s; then 30 s more pass before the app ends
  Quit();
  clock_.Advance(1000);
  Launch();
  EXPECT_NEAR(OffTime(), 1030, 0.05);
}

TEST_F(OfflineTime, StampIsRenewedEveryMinuteAndStoppedInTheBackground) {
  Launch();
  double first = Stamp();
  Run(59);
  EXPECT_EQ(Stamp(), first);
  Run(2);
  EXPECT_NEAR(Clock::SecondsBetween(first, Stamp()), 60, 0.05);
  Engine().SetPaused(true);
  double paused = Stamp();
  EXPECT_EQ(Engine().Routines().Count(GameEntry::GM(), GameManager::kMinuteStamp), 0u);
  Run(120);
  EXPECT_EQ(Stamp(), paused);
  clock_.Advance(300);
  Engine().SetPaused(false);
  EXPECT_NEAR(OffTime(), 420, 0.05);  // a resume in the same run measures too
  EXPECT_EQ(Engine().Routines().Count(GameEntry::GM(), GameManager::kMinuteStamp), 1u);
}

TEST_F(OfflineTime, AClockSetBackGivesANegativeDurationAndPlayGoesOn) {
  Launch();
  Engine().SetPaused(true);
  Quit();
  clock_.Advance(-3600);
  Launch();
  EXPECT_NEAR(OffTime(), -3600, 1e-3);
  Run(1);
  EXPECT_TRUE(session_->Running());
}

// A stored stamp that is no date of the years 1900 to 9999 (or no number) must not overflow the
// time arithmetic or be kept: it reads as absent, once reported, and is replaced by a sound one.
TEST_F(OfflineTime, DamagedStampReadsAsAbsentAndIsReplaced) {
  for (const char* text : {"1e300", "nan", "inf", "1e20", "-5", "1"}) {
    SCOPED_TRACE(text);
    {
      keel::Store store;
      ASSERT_TRUE(store.Open(session_->SaveFile()));
      store.SetString(UserData::OfflineDate, text);
    }
    keel::Log::Clear();
    Launch();
    EXPECT_EQ(OffTime(), 0);
    EXPECT_NEAR(Clock::SecondsBetween(Stamp(), clock_.Now()), 0, 0.1);
    std::size_t errors = 0;
    for (const keel::LogLine& line : keel::Log::Lines())
      if (line.level == keel::LogLevel::Error && line.text.find("OfflineDate") != std::string::npos)
        ++errors;
    EXPECT_EQ(errors, 1u);
    Quit();
  }
}

}  // namespace
}  // namespace Oxbeam
