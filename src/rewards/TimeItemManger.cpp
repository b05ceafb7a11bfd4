// The interstitial trigger on PlayCpAD.
#include "rewards/TimeItemManger.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Turns a PlayCpAD event, whose first parameter names a condition, into an interstitial when the
// shared cool-down is over and that condition holds. Both conditions end in PlayAndCoolDown, which
// shows the advertisement and starts the cool-down again.
void TimeItemManger::DoEvent(EventID eventID, const EventParams& param) {
  if (eventID == EventID::PlayCpAD) PlaycpAd(ParamText(param, 0));
}

void TimeItemManger::PlayAndCoolDown() {
  GameEntry::SDK()->ShowFullAds();
  GameEntry::Data()->SetcpAD_time(Clock::AddSeconds(Platform::Now(), kCoolDownSeconds));
}

void TimeItemManger::PlaycpAd(const std::string& name) {
  DataManager* data = GameEntry::Data();
  // No cool-down is ever longer than an interstitial's; a clock set back does not make one so.
  if (data->cpAD_cd() > kCoolDownSeconds) {
    keel::Log::Warning(
        "TimeItemManger: the interstitial cool-down ran past its length (clock set "
        "back?); it ends in 60 s");
    // The shortened cool-down is still running at the check below, so this event shows nothing.
    data->SetcpAD_time(Clock::AddSeconds(Platform::Now(), kCoolDownSeconds));
  }
  if (data->cpAD_cd() != 0) return;
  if (name == kTaskCondition) {
    // Leaving here keeps the count, so with 2 finished tasks the next one can reach 3. The count
    // goes back to 0 once the interstitial has been requested.
    if (data->FinishTaskNum() < kTasksPerInterstitial) return;
    PlayAndCoolDown();
    data->SetFinishTaskNum(0);
  } else if (name == kOrderCondition) {
    if (GameEntry::GameData()->GetBool(UserData::AllTapAreasUnlocked, false)) PlayAndCoolDown();
  }
}

KEEL_REGISTER_COMPONENT(TimeItemManger);

}  // namespace Oxbeam
