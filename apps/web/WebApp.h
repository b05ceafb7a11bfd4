// The web front-end: the game session on the page's save folder, one frame per animation frame
// (input, game tick, drawing), the page's input and lifetime events, the script protocol, and the
// save kept in IndexedDB.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "InterfaceRenderer.h"
#include "SceneRenderer.h"
#include "ScriptEngine.h"
#include "engine/Vector.h"
#include "platform/FakeClock.h"
#include "platform/RealClock.h"

namespace Oxbeam::web {

class WebAudioOutput;
class WebDeviceInfo;

// Everything the page tells the game a player did. One kind per event; positions are in the
// drawing buffer's pixels from the bottom-left.
struct WebInput {
  enum class Kind { PointerDown, PointerMove, PointerUp, Zoom, Back, Key };
  Kind kind = Kind::PointerMove;
  keel::Vec2 position;
  bool touch = false;
  float zoomSteps = 0;  // Zoom: positive zooms in
  std::string key;      // Key: the DOM key name ("Backspace", "Enter") or the typed text
};

// The tab's life: hidden, shown again, or left for good (closed, reloaded, navigated away).
enum class WebLifetime { Hidden, Shown, Leaving };

class WebApp {
 public:
  WebApp(SessionOptions options, WebDeviceInfo& device, WebAudioOutput& audio);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // The renderers on the page's WebGL 2 context and the game's first launch; false with a reason.
  bool Start(std::string* error);
  // One animation frame of dt seconds.
  void Frame(double dt);
  // Every input event of the page comes in here.
  void Input(const WebInput& input);
  // Every change of the tab's life comes in here.
  void Lifetime(WebLifetime event);
  // A save file the player chose in the page's file chooser, written into the page's folders.
  void Drop(const std::string& path) { session_.Drop(path); }
  // One script line, answered as oxbeam-sim answers it (an empty answer for a blank line).
  std::string Command(const std::string& line);

 private:
  void SyncClock();
  void Draw(int width, int height);
  void KeepSave(bool now);
  keel::Json Screenshot(const ScriptEngine::Args& args);

  // The wall clock: real time as it passes (hidden time included) plus what a script moved it.
  FakeClock clock_;
  RealClock realClock_;
  WebDeviceInfo& device_;
  WebAudioOutput& audio_;
  GameSession session_;
  std::unique_ptr<ScriptEngine> script_;
  std::unique_ptr<render::SceneRenderer> scene_;
  std::unique_ptr<render::InterfaceRenderer> interface_;
  double sinceKept_ = 0;
  bool hidden_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace Oxbeam::web
