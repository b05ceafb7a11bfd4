// The back-end for builds without an advertising service: every rewarded view succeeds at once.
#pragma once

#include "rewards/ISDKProxy.h"

namespace Oxbeam {

class TestSDK : public ISDKProxy {
 public:
  void Init(std::function<void(bool)> result) override;
  // Deletes every key of the store.
  void ClearUserData() override;
  void ShowRewardAds(AdsType adsType, AdResult result) override;
  void ShowFullAds() override {}
  void SendEvent(const std::string&) override {}
  void SendEvent(const std::string&, const SDKEventParams&) override {}
};

}  // namespace Oxbeam
