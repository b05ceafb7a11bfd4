// The exchangeable back-end behind the advertising facade.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rewards/AdsType.h"

namespace Oxbeam {

// Analytics parameters: names and values as text, in the order they are reported.
using SDKEventParams = std::vector<std::pair<std::string, std::string>>;
// The outcome of a rewarded advertisement: true only for a view watched to the end.
using AdResult = std::function<void(bool)>;

class ISDKProxy {
 public:
  virtual ~ISDKProxy() = default;
  virtual void Init(std::function<void(bool)> result) = 0;
  virtual void ClearUserData() = 0;
  virtual void ShowRewardAds(AdsType adsType, AdResult result) = 0;
  virtual void ShowFullAds() = 0;
  virtual void SendEvent(const std::string& eventName) = 0;
  virtual void SendEvent(const std::string& eventName, const SDKEventParams& param) = 0;
};

}  // namespace Oxbeam
