// The start-up component: creates every service in a fixed order and is the registry through
// which the rest of the game reaches them.
#pragma once

#include "engine/Component.h"

namespace Oxbeam {

class AtlasManager;
class AudioManager;
class CameraManager;
class ConfigManager;
class DataManager;
class EventManager;
class GameDataManager;
class GameManager;
class GuideManager;
class LocalizationManager;
class PointManager;
class PoolManager;
class RewardManager;
class SDKManager;
class TaskManager;
class TipsManager;
class UIManager;
class Util;

class GameEntry : public keel::Component {
 public:
  // The creation step: frame rate, assets, the built-in and custom services, device quality.
  void Awake() override;
  // Once every scene component exists: hand over to the game manager.
  void Start() override;
  void OnDestroy() override;

  static class Util* Util() { return util_; }
  static ConfigManager* Config() { return config_; }
  static GameManager* GM() { return gm_; }
  static GameDataManager* GameData() { return gameData_; }
  static EventManager* Event() { return event_; }
  static LocalizationManager* Localization() { return localization_; }
  static UIManager* UI() { return ui_; }
  static PoolManager* Pool() { return pool_; }
  static AudioManager* Audio() { return audio_; }
  static DataManager* Data() { return data_; }
  static GuideManager* Guide() { return guide_; }
  static AtlasManager* Atlas() { return atlas_; }
  static RewardManager* Reward() { return reward_; }
  // Resolved on every access through the service's own Instance.
  static SDKManager* SDK();
  static CameraManager* Camera();
  static TipsManager* Tips();
  static TaskManager* Task();
  static PointManager* Point();

 private:
  static void Clear();

  static inline class Util* util_ = nullptr;
  static inline ConfigManager* config_ = nullptr;
  static inline GameManager* gm_ = nullptr;
  static inline GameDataManager* gameData_ = nullptr;
  static inline EventManager* event_ = nullptr;
  static inline LocalizationManager* localization_ = nullptr;
  static inline UIManager* ui_ = nullptr;
  static inline PoolManager* pool_ = nullptr;
  static inline AudioManager* audio_ = nullptr;
  static inline DataManager* data_ = nullptr;
  static inline GuideManager* guide_ = nullptr;
  static inline AtlasManager* atlas_ = nullptr;
  static inline RewardManager* reward_ = nullptr;
};

}  // namespace Oxbeam
