// The desktop client's window: SDL2 with an OpenGL 3.3 core context, the frame (events, game
// tick, drawing, present), pointer and zoom input for the engine, and screenshots.
#pragma once

#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "InterfaceRenderer.h"
#include "SceneRenderer.h"
#include "WindowPlacement.h"
#include "engine/Vector.h"

namespace Oxbeam {
class GameSession;
}

namespace Oxbeam::desktop {

class SdlAudioOutput;
class SdlDeviceInfo;

// Of the frames that were drawn.
struct FrameStats {
  long long frames = 0;
  double totalSeconds = 0;  // events, game tick, drawing and present, together
  double worstSeconds = 0;
  // Asked of the driver, summed over the drawn frames.
  long long sceneCalls = 0, interfaceCalls = 0, triangles = 0;
  long long mostCalls = 0;  // in one frame
};

class DesktopApp {
 public:
  DesktopApp() = default;
  DesktopApp(const DesktopApp&) = delete;
  DesktopApp& operator=(const DesktopApp&) = delete;
  ~DesktopApp();

  // Opens the window (portrait width x height in screen points, or where the player left it);
  // false with a reason.
  bool Open(int width, int height, bool vsync, std::string* error,
            const std::optional<WindowPlacement>& placement = std::nullopt);
  // Where the window is now (its windowed place while it fills the screen).
  WindowPlacement Placement() const;
  void ToggleFullscreen();
  void Attach(GameSession* session, SdlAudioOutput* audio) {
    session_ = session;
    audio_ = audio;
  }
  // One frame of dt seconds: events, audio callbacks, the game, then drawing and present unless
  // draw is false or no one can see the window (minimised or hidden).
  void Frame(double dt, bool draw = true);
  // A frame of a command script: its pictures are taken by the screenshot command, which draws
  // its own, so the window is drawn only a few times a second of wall time to show where the
  // script stands.
  void ScriptFrame(double dt);
  bool Visible() const;
  // Draws the current state again and writes it as a PNG.
  bool Screenshot(const std::string& path, std::string* error);
  bool QuitRequested() const { return quit_; }
  // SIGHUP and SIGQUIT end the game as closing the window does (checked once a frame).
  static void CatchEndSignals();
  const FrameStats& Stats() const { return stats_; }
  keel::Vec2 DrawableSize() const;
  // Pixels from the bottom-left to window points from the top-left (what SDL's events carry).
  keel::Vec2 ToWindow(keel::Vec2 screen) const;
  Uint32 WindowId() const { return SDL_GetWindowID(window_); }
  std::string RendererName() const;

 private:
  void HandleEvents();
  void HandleEvent(const SDL_Event& e);
  void HandleKey(const SDL_KeyboardEvent& key);
  // The player closes the window: the game goes to the background first (save, offline stamp).
  void Leave();
  void RememberWindowedPlace();
  void Draw();
  void CountDraws();
  void PointerTo(keel::Vec2 position, bool down, bool touch);
  keel::Vec2 ToScreen(int x, int y) const;  // window points to pixels from the bottom-left

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  std::unique_ptr<render::SceneRenderer> scene_;
  std::unique_ptr<render::InterfaceRenderer> interface_;
  GameSession* session_ = nullptr;
  SdlAudioOutput* audio_ = nullptr;
  bool quit_ = false;
  FrameStats stats_;
  std::chrono::steady_clock::time_point lastDrawn_;
  WindowPlacement windowed_;  // the last place and size the window had outside full screen
};

}  // namespace Oxbeam::desktop
