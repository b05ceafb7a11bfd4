// Wiring of the platform back-ends and the scene for one launch.
#include "GameSession.h"

#include <exception>

#include "data/SaveRules.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace Oxbeam {

GameSession::GameSession(SessionOptions options, Clock& clock, DeviceInfo& device)
    : options_(std::move(options)), clock_(clock), device_(device) {
  if (options_.localAds) ads_ = std::make_unique<LocalAdService>(options_.dataDir);
}

GameSession::~GameSession() {
  Quit();
  if (ads_ && &Platform::GetAdService() == ads_.get()) Platform::SetAdService(nullptr);
}

bool GameSession::Launch() {
  if (engine_) return true;
  // One save, one game: a second game on the same folder would overwrite the first's progress.
  // A folder that cannot be written is no other game's: the game says so on its screen.
  std::string readOnly;
  if (std::string why; !ClaimSaveFolder(&why)) {
    if (lock_.LastTrouble() != SaveFolderLock::Trouble::ReadOnly) {
      keel::Log::Error("the save folder " + options_.dataDir.string() + " cannot be used: " + why +
                       (lock_.LastTrouble() == SaveFolderLock::Trouble::InUse
                            ? "; close the other game first"
                            : ""));
      return false;
    }
    readOnly = why;
  }
  Platform::SetClock(&clock_);
  Platform::SetDevice(&device_);
  if (ads_) Platform::SetAdService(ads_.get());
  keel::EngineOptions engineOptions;
  engineOptions.assetRoot = options_.assets;
  if (readOnly.empty()) engineOptions.saveFile = SaveFile();
  // Every launch draws a different but repeatable sequence.
  engineOptions.seed = options_.seed + static_cast<std::uint64_t>(launches_);
  keel::Store::Rules rules = SaveRules::Rules();
  rules.stillOurs = [this](std::string* why) { return lock_.StillHeld(why); };
  engine_ = std::make_unique<keel::Engine>(engineOptions, std::move(rules));
  if (!readOnly.empty())
    engine_->GetStore().StopWriting(
        keel::SaveProblem::ReadOnly,
        "the save folder " + options_.dataDir.string() + ": " + readOnly);
  ++launches_;
  bool loaded = false;
  try {
    loaded = engine_->LoadScene("Main");
  } catch (const std::exception& e) {
    // A design table that cannot be read ends start-up: the game never runs half-loaded.
    keel::Log::Error(e.what());
    engine_.reset();
    return false;
  }
  if (!loaded) {
    keel::Log::Error("the scene Main could not be loaded from " + options_.assets.string());
    engine_.reset();
    return false;
  }
  return true;
}

void GameSession::Quit() {
  if (!engine_) return;
  engine_->Shutdown();
  engine_.reset();
}

bool GameSession::QuitIfRequested() {
  if (!engine_ || !engine_->QuitRequested()) return false;
  keel::Log::Info("the game ended the app");
  Quit();
  return true;
}

}  // namespace Oxbeam
