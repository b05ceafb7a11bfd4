// One run of the game on a save: launch (engine, back-ends, the scene) and quit.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "SaveFolderLock.h"
#include "engine/Engine.h"
#include "platform/LocalAdService.h"

namespace Oxbeam {

class Clock;
class DeviceInfo;

struct SessionOptions {
  std::filesystem::path assets;
  std::filesystem::path dataDir;  // the save lives in dataDir/save.db
  std::uint64_t seed = 1;
  // The advertising service a player gets: the in-game advertisement screen and the analytics
  // file in the save folder. Tests that script their own service leave it off.
  bool localAds = false;
};

class GameSession {
 public:
  GameSession(SessionOptions options, Clock& clock, DeviceInfo& device);
  ~GameSession();

  // Starts a new instance of the game on the same save; false (with the error logged) if the
  // save folder is in use by another game, or the scene or a design table cannot be loaded.
  // The session holds the folder from its first launch on until it is destroyed.
  bool Launch();
  // Takes the save folder for this session (Launch does it too); false with the reason when
  // another game holds it.
  bool ClaimSaveFolder(std::string* why) { return lock_.Acquire(options_.dataDir, why); }
  SaveFolderLock::Trouble LockTrouble() const { return lock_.LastTrouble(); }
  // Ends the app: store flushed, scene destroyed.
  void Quit();
  // Ends the app if the game asked for it during the last frame; true when it did.
  bool QuitIfRequested();
  bool Running() const { return engine_ != nullptr; }
  keel::Engine* GetEngine() const { return engine_.get(); }
  std::filesystem::path SaveFile() const { return options_.dataDir / "save.db"; }
  const SessionOptions& Options() const { return options_; }
  int Launches() const { return launches_; }
  // The session's own advertising service (localAds), else nothing.
  LocalAdService* Ads() const { return ads_.get(); }

 private:
  SessionOptions options_;
  Clock& clock_;
  DeviceInfo& device_;
  SaveFolderLock lock_;
  std::unique_ptr<LocalAdService> ads_;
  std::unique_ptr<keel::Engine> engine_;
  int launches_ = 0;
};

}  // namespace Oxbeam
