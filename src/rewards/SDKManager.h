// The advertising and analytics facade; the only way the game reaches the outside service.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "core/TestConfig.h"
#include "rewards/ISDKProxy.h"

namespace Oxbeam {

class SDKManager : public MonoSingleton<SDKManager> {
 public:
  static constexpr const char* kStorePage =
      "https://play.google.com/store/apps/details?id=com.oxbeam.shipyard";

  // The production back-end and the test switches of the configuration.
  void OnSingletonInit() override;

  void Init(std::function<void(bool)> result);
  void ClearUserData();
  // Asks for a rewarded view; result(true) only when it was watched to the end. In test mode
  // (AdOpen false) the reward is granted at once; without a network nothing is.
  void ShowRewardAds(AdsType adsType, AdResult result);
  // The same by placement name; a name that is no placement fails.
  void ShowRewardAds(const std::string& placement, AdResult result);
  void ShowFullAds();
  // Opens the game's store page and remembers that the player went there.
  void Go2Store();
  void SendEvent(const std::string& eventName, const SDKEventParams& param);
  void SendEvent(const std::string& eventName);
  // Sent once per installation: the saved key "eventID_" + name blocks later sends.
  void SendOnceEvent(const std::string& eventName, const SDKEventParams& param);
  void SendGuideEvent(int stepID);

  // Real advertisements (true) or test mode; the developer panel switches it at run time.
  bool AdOpen() const { return _testConfig.AdOpen; }
  void SetAdOpen(bool open) { _testConfig.AdOpen = open; }
  // Replaces the back-end (the test back-end for builds without the service).
  void SetProxy(std::unique_ptr<ISDKProxy> sdk);
  ISDKProxy* Proxy() const { return _sdk.get(); }

 private:
  std::unique_ptr<ISDKProxy> _sdk;
  TestConfig _testConfig;
};

}  // namespace Oxbeam
