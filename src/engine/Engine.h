// The engine: owns the scene, store, assets, routines, tweens and random source, and runs frames.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "engine/RoutineRunner.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/TweenManager.h"
#include "engine/ui/UISystem.h"

namespace keel {

struct EngineOptions {
  std::filesystem::path assetRoot;
  std::filesystem::path saveFile;  // empty: the store lives in memory only
  std::uint64_t seed = 1;
};

class Engine {
 public:
  // saveRules: what the game knows about its saves (the store opens the save with them).
  explicit Engine(EngineOptions options, Store::Rules saveRules = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // The engine the game is running on (one at a time).
  static Engine& Current();
  static Engine* TryCurrent();

  Scene& GetScene() { return *scene_; }
  Store& GetStore() { return store_; }
  Assets& GetAssets() { return assets_; }
  TweenManager& Tweens() { return tweens_; }
  RoutineRunner& Routines() { return routines_; }
  Random& GetRandom() { return random_; }
  // The interface: widgets, panels and the pointer input that reaches them.
  UISystem& GetUI() { return ui_; }
  Input& GetInput() { return ui_.GetInput(); }
  const Time& GetTime() const { return time_; }
  void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  // The window's drawable size in pixels (the headless runner keeps a portrait 540 x 960).
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }

  // Instantiates the roots of the scene asset "Scenes/<name>.json".
  bool LoadScene(const std::string& name);

  // One frame: starts, fixed steps at 0.02 s, Update, routines, tweens, LateUpdate, destroys,
  // then the store flush (and every few minutes of play the save's backup).
  void Tick(double realSeconds);
  // The app went to the background (true) or came back (false); going away flushes the store.
  void SetPaused(bool paused);
  bool IsPaused() const { return paused_; }
  // Ends the run: quit notification, scene destroyed, store flushed and closed.
  void Shutdown();
  bool IsRunning() const { return running_; }
  // The game asks to end the app (a confirmed quit, data cleared); the front-end ends the run
  // after the frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  // The game asks to go on with the save file `file` in place of its save (an import): the
  // front-end ends the run after the frame, puts the file in place and starts again.
  void RequestSaveSwap(std::filesystem::path file) { saveSwap_ = std::move(file); }
  const std::optional<std::filesystem::path>& SaveSwap() const { return saveSwap_; }

  // Hooks the front-ends and later subsystems use: run at the start of every frame (input) and
  // after every fixed step (arrival checks).
  void AddFrameStartHook(std::function<void()> hook) {
    frameStartHooks_.push_back(std::move(hook));
  }
  void AddFixedStepHook(std::function<void()> hook) { fixedStepHooks_.push_back(std::move(hook)); }

 private:
  EngineOptions options_;
  Engine* previous_ = nullptr;
  Time time_;
  Assets assets_;
  Store store_;
  Random random_;
  RoutineRunner routines_{time_};
  TweenManager tweens_;
  UISystem ui_{*this};
  std::unique_ptr<Scene> scene_;
  std::vector<std::function<void()>> frameStartHooks_;
  std::vector<std::function<void()>> fixedStepHooks_;
  Vec2 screenSize_{540, 960};
  bool running_ = true;
  bool paused_ = false;
  double nextBackup_ = Store::kBackupSeconds;  // of play (unscaled time)
  bool announcedResume_ = false;
  bool quitRequested_ = false;
  std::optional<std::filesystem::path> saveSwap_;
};

}  // namespace keel
