// The production back-end: drives the platform's advertising and analytics service.
#pragma once

#include "rewards/ISDKProxy.h"

namespace Oxbeam {

class PlovixSDK : public ISDKProxy {
 public:
  // Logged, and shown to the player as a tip, when a rewarded advertisement is not ready.
  static constexpr const char* kRewardedNotReady = "激励广告未准备好";

  void Init(std::function<void(bool)> result) override;
  // Clears the save (and its backup) through the store facade.
  void ClearUserData() override;
  // The service's completed and failed callbacks become result(true) and result(false); only
  // the first answer for a view counts.
  void ShowRewardAds(AdsType adsType, AdResult result) override;
  void ShowFullAds() override;
  void SendEvent(const std::string& eventName) override;
  // One tracked event per parameter, with the values [name, value].
  void SendEvent(const std::string& eventName, const SDKEventParams& param) override;
};

}  // namespace Oxbeam
