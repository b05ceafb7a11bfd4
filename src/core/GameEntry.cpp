// Start-up order: built-in services, then custom services, then the device-quality tier.
#include "core/GameEntry.h"

#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PlayerSettings.h"
#include "core/PoolManager.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "factory/PointManager.h"
#include "guide/CameraManager.h"
#include "guide/GuideManager.h"
#include "rewards/RewardManager.h"
#include "rewards/SDKManager.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {

void GameEntry::Awake() {
  GetEngine().SetTargetFrameRate(60);
  // Named assets load synchronously from the engine's asset folder; nothing to prepare here.

  util_ = Util::Instance();
  config_ = ConfigManager::Instance();
  gm_ = GameManager::Instance();
  gameData_ = GameDataManager::Instance();
  event_ = EventManager::Instance();
  localization_ = LocalizationManager::Instance();
  ui_ = UIManager::Instance();
  pool_ = PoolManager::Instance();
  audio_ = AudioManager::Instance();
  data_ = DataManager::Instance();

  SDKManager::Instance()->Init(nullptr);
  guide_ = GuideManager::Instance();
  atlas_ = AtlasManager::Instance();
  reward_ = RewardManager::Instance();

  util_->ModifySettingsBasedOnPerformance();
  PlayerSettings::Apply();
}

void GameEntry::Start() {
  gm_->Launcher();
}

void GameEntry::OnDestroy() {
  Clear();
  Util::ResetInstance();
}

void GameEntry::Clear() {
  util_ = nullptr;
  config_ = nullptr;
  gm_ = nullptr;
  gameData_ = nullptr;
  event_ = nullptr;
  localization_ = nullptr;
  ui_ = nullptr;
  pool_ = nullptr;
  audio_ = nullptr;
  data_ = nullptr;
  guide_ = nullptr;
  atlas_ = nullptr;
  reward_ = nullptr;
}

SDKManager* GameEntry::SDK() {
  return SDKManager::Instance();
}
CameraManager* GameEntry::Camera() {
  return CameraManager::Instance();
}
TipsManager* GameEntry::Tips() {
  return TipsManager::Instance();
}
TaskManager* GameEntry::Task() {
  return TaskManager::Instance();
}
PointManager* GameEntry::Point() {
  return PointManager::Instance();
}

KEEL_REGISTER_COMPONENT(GameEntry);

}  // namespace Oxbeam
