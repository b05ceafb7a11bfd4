// The frame loop and the engine's start and end.
#include "engine/Engine.h"

#include <algorithm>

#include "engine/EngineComponents.h"
#include "engine/Log.h"

namespace keel {
namespace {
// Runs the game's frames and fixes the order of its start and end. Engines form a stack: the
// constructor makes the new one current and the destructor hands the place back, so they must be
// destroyed in reverse order. Tick moves the clocks first, because everything after reads them,
// and leaves destroys and saving to the end.
Engine* gCurrent = nullptr;
}

Engine::Engine(EngineOptions options, Store::Rules saveRules)
    : options_(std::move(options)), assets_(options_.assetRoot), random_(options_.seed) {
  RegisterEngineComponents();
  previous_ = gCurrent;
  gCurrent = this;
  store_.SetRules(std::move(saveRules));
  store_.Open(options_.saveFile);
  scene_ = std::make_unique<Scene>(*this);
}

Engine::~Engine() {
  Shutdown();
  gCurrent = previous_;
}

Engine& Engine::Current() {
  if (!gCurrent) {
    Log::Error("no engine is running");
    std::terminate();
  }
  return *gCurrent;
}

Engine* Engine::TryCurrent() {
  return gCurrent;
}

bool Engine::LoadScene(const std::string& name) {
  const Json* asset = assets_.Load(AssetKind::Scene, name);
  if (!asset) return false;
  return scene_->Load(*asset, Assets::RelativePath(AssetKind::Scene, name));
}

void Engine::Tick(double realSeconds) {
  if (!running_) return;
  realSeconds = std::max(0.0, realSeconds);
  time_.unscaledDeltaTime = realSeconds;
  // The cap comes before the scale, so after a long stall game time falls behind real time instead
  // of jumping.
  time_.deltaTime = std::min(realSeconds, Time::kMaximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += realSeconds;
  time_.realtimeSinceStartup += realSeconds;
  ++time_.frameCount;

  for (auto& hook : frameStartHooks_) hook();
  ui_.ProcessPointer();
  scene_->RunStarts();
  if (!announcedResume_) {
    // Right after launch the app is told once that it is in the foreground.
    announcedResume_ = true;
    scene_->SendPause(false);
  }
  // Catches up in whole steps, so a frame may run none or several: 0.05 s of game time from zero
  // runs two and leaves 0.01 for later. The tolerance keeps rounding from delaying a step that is
  // due.
  while (time_.fixedTime + Time::kFixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += Time::kFixedDeltaTime;
    scene_->RunFixedUpdate();
    for (auto& hook : fixedStepHooks_) hook();
  }
  scene_->RunStarts();
  scene_->RunUpdate();
  routines_.Update();
  tweens_.Update(time_.deltaTime, time_.unscaledDeltaTime);
  scene_->RunLateUpdate();
  scene_->FlushDestroyed();
  store_.Flush();
  store_.AddPlayTime(realSeconds);
  if (time_.realtimeSinceStartup >= nextBackup_) {
    // Counted from now, so a long gap brings one backup, not a row of them.
    nextBackup_ = time_.realtimeSinceStartup + Store::kBackupSeconds;
    store_.BackupIfDue();
  }
}

void Engine::SetPaused(bool paused) {
  if (!running_) return;
  paused_ = paused;
  scene_->SendPause(paused);
  // Going away may be the end: everything is written and the log moved into the database.
  if (paused) store_.FlushAndFold();
}

void Engine::Shutdown() {
  if (!running_) return;
  // Cleared first, so the destructor's call after an explicit Shutdown does nothing.
  running_ = false;
  scene_->SendQuit();
  store_.Flush();
  routines_.StopEverything();
  ui_.Reset();
  scene_->DestroyAll();
  tweens_.KillAll();
  routines_.StopEverything();
  store_.Close();
}

}  // namespace keel
