// The service's callbacks are wrapped so that one view answers once: a second or repeated
// callback is logged and dropped.
#include "rewards/PlovixSDK.h"

#include <memory>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "engine/Log.h"
#include "platform/AdService.h"
#include "platform/Platform.h"

namespace Oxbeam {

// Passes advertising and analytics calls on to the platform's AdService, fetched at each call
// instead of kept, and sends the clearing of user data to the save store. Init has nothing to wait
// for and reports success at once.
void PlovixSDK::Init(std::function<void(bool)> result) {
  keel::Log::Info("初始化PlovixSDK");
  if (result) result(true);
}

void PlovixSDK::ClearUserData() {
  GameDataManager::Instance()->DeleteAll();
}

void PlovixSDK::ShowRewardAds(AdsType adsType, AdResult result) {
  AdService& ads = Platform::GetAdService();
  std::string placement = AdsTypeName(adsType);
  if (!ads.IsRewardedReady()) {
    keel::Log::Warning(kRewardedNotReady);
    // The player tapped for a reward: say why nothing plays (the next one loads in a moment).
    if (TipsManager* tips = GameEntry::Tips()) tips->ShowTips(kRewardedNotReady);
    if (result) result(false);
    return;
  }
  auto answered = std::make_shared<bool>(false);
  auto answer = [answered, placement, result](bool completed) {
    if (*answered) {
      keel::Log::Warning("ads: a second result for one view of " + placement + " is ignored");
      return;
    }
    *answered = true;
    if (result) result(completed);
  };
  ads.ShowRewarded(
      placement, [answer] { answer(true); }, [answer] { answer(false); });
}

void PlovixSDK::ShowFullAds() {
  AdService& ads = Platform::GetAdService();
  if (ads.IsInterstitialReady())
    ads.ShowInterstitial();
  else
    keel::Log::Warning("插页广告未准备好");
}

void PlovixSDK::SendEvent(const std::string& eventName) {
  Platform::GetAdService().TrackEvent(eventName);
}

void PlovixSDK::SendEvent(const std::string& eventName, const SDKEventParams& param) {
  AdService& ads = Platform::GetAdService();
  // Two parameters send two events of the same name; an empty list sends none.
  for (const auto& [name, value] : param) ads.TrackEvent(eventName, {name, value});
}

}  // namespace Oxbeam
