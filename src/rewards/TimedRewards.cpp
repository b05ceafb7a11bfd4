// Grants and capped readers over the end times of the player state.
#include "rewards/TimedRewards.h"

#include <any>
#include <string>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
// Stores timed rewards as end times in the player state and works out the seconds left when asked.
// The two readers go through CappedLeft, which also repairs an end that lies too far ahead. The
// grants compute a new end from the current time or the stored end, save it, and send an event so
// that displays can follow.
double Later(double seconds) {
  return Clock::AddSeconds(Platform::Now(), seconds);
}
}  // namespace

namespace {
// Seconds left before end; more than cap (the clock was set back) is cut to cap, stored too.
double CappedLeft(double left, double cap, const char* what, void (DataManager::*setEnd)(double)) {
  // Zero and negative values pass through as they are, so callers must treat both as nothing left.
  if (left <= cap) return left;
  keel::Log::Warning(std::string(what) +
                     " had more time left than it can last (clock set "
                     "back?); cut to its length");
  (GameEntry::Data()->*setEnd)(Later(cap));
  return cap;
}
}  // namespace

double TimedRewards::DoubleIncomeLeft() {
  return CappedLeft(GameEntry::Data()->RemainDoubleMTime(), kDoubleIncomeCap, "double income",
                    &DataManager::SetDoubleRewardEndTime);
}

double TimedRewards::TimeHalfLeft() {
  return CappedLeft(GameEntry::Data()->timeHalf_cd(), kTimeHalfSeconds, "halved times",
                    &DataManager::SettimeHalf_endtime);
}

void TimedRewards::ExtendDoubleIncome() {
  DataManager* data = GameEntry::Data();
  // The capped reader may rewrite the stored end, so it has to run before that end is used for the
  // sum below.
  double left = DoubleIncomeLeft();
  // With nothing left the end is 600 s from now. With 500 s left, 1,100 is under the cap and 600 s
  // go onto the stored end. With 1,300 s left, 1,900 would pass the cap, so the end is 1,800 s
  // from now.
  double end = 0;
  if (left <= 0)
    end = Later(kDoubleIncomeStep);
  else if (left + kDoubleIncomeStep >= kDoubleIncomeCap)
    end = Later(kDoubleIncomeCap);
  else
    end = Clock::AddSeconds(data->DoubleRewardEndTime(), kDoubleIncomeStep);
  data->SetDoubleRewardEndTime(end);
  data->Setbs(2);
  GameEntry::Event()->Send(EventID::RefreshDoubleRewardTime);
}

void TimedRewards::StartTimeHalf() {
  DataManager* data = GameEntry::Data();
  data->SettimeHalf_endtime(Later(kTimeHalfSeconds));
  GameEntry::Event()->Send(EventID::RefreshTHalfTime,
                           {std::any(static_cast<float>(kTimeHalfSeconds))});
  data->SetTimeHalfNum(0.5f);
}

void TimedRewards::HoldOffInterstitial() {
  // The hold-off shares its end time with the interstitial cool-down, so the trigger's one
  // cool-down check covers both.
  GameEntry::Data()->SetcpAD_time(Later(kHoldOffSeconds));
}

}  // namespace Oxbeam
