// Test mode, the network check and the log lines around every request to the back-end.
#include "rewards/SDKManager.h"

#include "core/ConfigManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "rewards/PlovixSDK.h"

namespace Oxbeam {

// Passes advertising and analytics calls to one replaceable back-end in _sdk. The other methods
// use that pointer unchecked, so OnSingletonInit has to run before them. Rewarded requests are
// filtered by placement, test mode and network; one that stops there is answered at once,
// otherwise the callback is handed on to the back-end. The test switches are copied from the
// configuration, so SetAdOpen changes only this manager's copy.
void SDKManager::OnSingletonInit() {
  _sdk = std::make_unique<PlovixSDK>();
  ConfigManager* config = GameEntry::Config() ? GameEntry::Config() : ConfigManager::Instance();
  if (const TestConfig* test = config->GetConfig<TestConfig>())
    _testConfig = *test;
  else
    keel::Log::Error("SDKManager: no TestConfig was loaded; advertisements stay in test mode");
}

// Takes ownership and destroys the previous back-end. A null argument keeps the current one, so
// _sdk stays usable.
void SDKManager::SetProxy(std::unique_ptr<ISDKProxy> sdk) {
  if (sdk) _sdk = std::move(sdk);
}

void SDKManager::Init(std::function<void(bool)> result) {
  _sdk->Init(std::move(result));
}

void SDKManager::ClearUserData() {
  _sdk->ClearUserData();
}

void SDKManager::ShowRewardAds(AdsType adsType, AdResult result) {
  std::string placement = AdsTypeName(adsType);
  if (placement.empty()) {
    keel::Log::Error("SDKManager: " + std::to_string(static_cast<int>(adsType)) +
                     " is no advertisement placement; nothing is granted");
    if (result) result(false);
    return;
  }
  keel::Log::Info("请求播放激励广告<color=yellow>" + placement + "</color>");
  // Tested before the network, so test mode also pays offline. The callback runs inside this call,
  // before the caller's next statement.
  if (!AdOpen()) {
    keel::Log::Info("测试模式,直接发放激励广告奖励");
    if (result) result(true);
    return;
  }
  if (!Util::Instance()->IsNetworkReachability()) {
    keel::Log::Warning("没网络,无法播放激励广告");
    if (result) result(false);
    return;
  }
  _sdk->ShowRewardAds(adsType, std::move(result));
}

void SDKManager::ShowRewardAds(const std::string& placement, AdResult result) {
  if (std::optional<AdsType> type = ParseAdsType(placement)) {
    ShowRewardAds(*type, std::move(result));
    return;
  }
  keel::Log::Error("SDKManager: " + placement +
                   " is no advertisement placement; nothing is granted");
  if (result) result(false);
}

void SDKManager::ShowFullAds() {
  keel::Log::Info("请求播放插页广告");
  if (!AdOpen()) {
    keel::Log::Info("测试模式,跳过插页广告");
    return;
  }
  _sdk->ShowFullAds();
}

void SDKManager::Go2Store() {
  Platform::GetUrlOpener().Open(kStorePage);
  GameDataManager::Instance()->SetInt(UserData::HasRate, 1);
}

void SDKManager::SendEvent(const std::string& eventName, const SDKEventParams& param) {
  _sdk->SendEvent(eventName, param);
  std::string line = "上报埋点:" + eventName;
  // Adds one line per parameter, such as "id****3" for guide step 3.
  for (const auto& [name, value] : param) line += "\n" + name + "****" + value;
  keel::Log::Info(line);
}

void SDKManager::SendEvent(const std::string& eventName) {
  _sdk->SendEvent(eventName);
  keel::Log::Info("上报埋点:" + eventName);
}

// Only the name forms the key: once "first_buy" is sent, "eventID_first_buy" blocks it even with
// other parameters. Deleting the stored keys, as TestSDK::ClearUserData does, lets it be sent
// again.
void SDKManager::SendOnceEvent(const std::string& eventName, const SDKEventParams& param) {
  GameDataManager* store = GameDataManager::Instance();
  const std::string key = "eventID_" + eventName;
  if (store->HasKey(key)) return;
  _sdk->SendEvent(eventName, param);
  store->SetInt(key, 1);
}

void SDKManager::SendGuideEvent(int stepID) {
  SendEvent("guide", {{"id", std::to_string(stepID)}});
}

KEEL_REGISTER_COMPONENT(SDKManager);

}  // namespace Oxbeam
