// Start-up order: built-in services, then custom services, then the device-quality tier.
#include "core/GameEntry.h"

#include "core/AtlasManager.h"
#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/PlayerSettings.h"
#include "core/PoolManager.h"
#include "core/ScreenRequests.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "factory/PointManager.h"
#include "guide/GuideManager.h"
#include "orders/VaultUI.h"
#include "research/StudyItemUI.h"
#include "research/StudyUI.h"
#include "rewards/RewardManager.h"
#include "rewards/SDKManager.h"
#include "screens/GameManager.h"
#include "screens/UImain.h"
#include "tasks/LvUI.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {
// Every request a lower folder makes of a panel above it is answered here, where every panel is
// known; filled in before the first scene exists, so every entry point has them.
[[maybe_unused]] const bool kRequestsAnswered = [] {
  // The lambdas look the services up when called, not here: this runs during static
  // initialisation, while the registry's pointers are still null.
  ScreenRequests& requests = ScreenRequests::Get();
  requests.celebrateLevel = [] {
    UIManager* ui = UIManager::Instance();
    if (LvUI* open = ui->GetUI<LvUI>())
      open->ShowOpening();
    else
      ui->OpenUI<LvUI>(UILevel::PopUI);
  };
  requests.closeResearch = [] { GameEntry::UI()->CloseUI<StudyUI>(); };
  requests.openResearch = [](const std::string& researchSite) {
    UIManager* ui = GameEntry::UI();
    // StudyItemUI is closed first and opened last, after StudyUI has received its BID. If StudyUI
    // does not open, only the BID is skipped.
    ui->CloseUI<StudyItemUI>();
    if (StudyUI* overview = ui->OpenUI<StudyUI>(UILevel::PopUI)) overview->BID = researchSite;
    ui->OpenUI<StudyItemUI>(UILevel::PopUI);
  };
  requests.openVault = [] { GameEntry::UI()->OpenUI<VaultUI>(UILevel::PopUI); };
  requests.tutorialRunning = [] {
    GuideManager* guide = GameEntry::Guide();
    // Before Awake reaches the guide, and after Clear, the pointer is null, which counts as no
    // tutorial.
    return guide && guide->IsInGuide;
  };
  requests.mainScreenAsideForTutorial = [] {
    if (GameEntry::Guide()->IsInGuide) GameEntry::UI()->CloseUI<UImain>();
  };
  return true;
}();
}  // namespace

// Each pointer is filled as soon as its service is returned, so a service made further down can
// reach the earlier ones through GameEntry. Moving a line up can leave it reading a null pointer.
void GameEntry::Awake() {
  GetEngine().SetTargetFrameRate(60);
  // Named assets load synchronously from the engine's asset folder; nothing to prepare here.

  util_ = Util::Instance();
  // Comes after Util, whose file reading the configuration loader uses as it initialises.
  config_ = ConfigManager::Instance();
  gm_ = GameManager::Instance();
  gameData_ = GameDataManager::Instance();
  event_ = EventManager::Instance();
  // Comes after the data store, because choosing the start language reads the saved choice from
  // it.
  localization_ = LocalizationManager::Instance();
  ui_ = UIManager::Instance();
  pool_ = PoolManager::Instance();
  audio_ = AudioManager::Instance();
  data_ = DataManager::Instance();

  // No pointer is kept here; SDK() asks for the instance each time.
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
  // Only forgets the pointers and destroys no service. Code that runs during tear-down must
  // therefore expect null from these accessors, as ComponentEx::OnDestroy does for the event bus.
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
