// The test back-end: ready at once, rewards at once, clears the whole store.
#include "rewards/TestSDK.h"

#include "core/GameDataManager.h"
#include "engine/Log.h"

namespace Oxbeam {

void TestSDK::Init(std::function<void(bool)> result) {
  if (result) result(true);
  keel::Log::Info(
      "测试SDK初始化成功,<color=red>必须在接入正式SDK时在SDKManager中切换为PlovixSDK</color>");
}

void TestSDK::ClearUserData() {
  GameDataManager::Instance()->DeleteAll();
}

void TestSDK::ShowRewardAds(AdsType, AdResult result) {
  if (result) result(true);
}

}  // namespace Oxbeam
