// Grants and capped readers over the end times of the player state.
#include "rewards/TimedRewards.h"

#include <any>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
double Later(double seconds) {
  return Clock::AddSeconds(Platform::Now(), seconds);
}
}  // namespace

double TimedRewards::DoubleIncomeLeft() {
  DataManager* data = GameEntry::Data();
  double left = data->RemainDoubleMTime();
  if (left <= kDoubleIncomeCap) return left;
  keel::Log::Warning("double income had more than 30 minutes left (clock set back?); cut to 30");
  data->SetDoubleRewardEndTime(Later(kDoubleIncomeCap));
  return kDoubleIncomeCap;
}

double TimedRewards::TimeHalfLeft() {
  DataManager* data = GameEntry::Data();
  double left = data->timeHalf_cd();
  if (left <= kTimeHalfSeconds) return left;
  keel::Log::Warning("halved times had more than 10 minutes left (clock set back?); cut to 10");
  data->SettimeHalf_endtime(Later(kTimeHalfSeconds));
  return kTimeHalfSeconds;
}

void TimedRewards::ExtendDoubleIncome() {
  DataManager* data = GameEntry::Data();
  double left = DoubleIncomeLeft();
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
  GameEntry::Data()->SetcpAD_time(Later(kHoldOffSeconds));
}

}  // namespace Oxbeam
