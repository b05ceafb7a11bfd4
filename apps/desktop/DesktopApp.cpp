// Window and frame. Index: Open, Frame (HandleEvents, tick, Draw), Screenshot, pointer queue.
#include "DesktopApp.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "GameSession.h"
#include "Gl.h"
#include "PngWriter.h"
#include "ScreenCapture.h"
#include "SdlAudioOutput.h"
#include "TtfTextRasterizer.h"
#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam::desktop {
namespace {
// The game's arithmetic must run as the headless runner's does, or a replay goes another way:
// a graphics or audio driver that switches this thread's floating-point mode (flush to zero,
// denormals as zero, rounding) gets it switched back before each frame of the game.
void KeepFloatingPointMode() {
#if defined(__SSE__)
  constexpr unsigned kControl = 0xffc0;  // all but the sticky exception flags
  constexpr unsigned kDefault = 0x1f80;  // every exception masked, round to nearest
  unsigned csr = _mm_getcsr();
  if ((csr & kControl) == kDefault) return;
  static bool reported = false;
  if (!reported) {
    reported = true;
    char text[96];
    std::snprintf(text, sizeof text,
                  "the floating-point mode was changed (MXCSR %04x); the game's is restored", csr);
    keel::Log::Warning(text);
  }
  _mm_setcsr(kDefault | (csr & ~kControl));
#endif
}
}  // namespace

// Runs the desktop window from opening to teardown. Open builds the SDL window, the GL context and
// the two renderers in that order, and this destructor releases them in reverse, including
// whatever a failed Open left behind. Each Frame drains SDL events into a pointer queue, a zoom
// sum and direct calls on the session, then pumps audio, ticks the engine, draws and swaps
// buffers. The session and the audio output are borrowed pointers that may be null, so without a
// running game the window still answers and shows a plain dark background.
DesktopApp::~DesktopApp() {
  interface_.reset();  // GL objects go while the context lives
  scene_.reset();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopApp::Open(int width, int height, bool vsync, std::string* error,
                      const std::optional<WindowPlacement>& placement) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // SDL falls back to drawing off screen when no display answers; nobody would see the window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") {
    *error = std::string("no display (SDL video driver: ") + (driver ? driver : "none") + ")";
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  if (placement) {
    // A saved place is used only while some display still shows the window's title bar.
    SDL_Rect title{placement->x, placement->y, placement->width, 32};
    for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
      SDL_Rect bounds, common;
      if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_IntersectRect(&title, &bounds, &common)) {
        x = placement->x;
        y = placement->y;
        break;
      }
    }
    width = placement->width;
    height = placement->height;
  }
  window_ = SDL_CreateWindow("Oxbeam Shipyard", x, y, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    *error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  RememberWindowedPlace();
  if (placement && placement->fullscreen) ToggleFullscreen();
  SDL_StartTextInput();
  scene_ = std::make_unique<render::SceneRenderer>();
  if (!scene_->Init(error)) return false;
  interface_ =
      std::make_unique<render::InterfaceRenderer>(std::make_unique<render::TtfTextRasterizer>());
  if (!interface_->Init(error)) return false;
  keel::Log::Info("renderer: " + RendererName() + ", video: " + driver);
  return true;
}

std::string DesktopApp::RendererName() const {
  const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(r ? r : "?") + ", OpenGL " + (v ? v : "?");
}

keel::Vec2 DesktopApp::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

// Mouse positions come in window points from the top-left, the game wants pixels from the
// bottom-left. In a 540x960 window with a 1080x1920 drawable, both factors are 2, so (100, 200)
// becomes (200, 1920 - 400) = (200, 1520). A window size of zero falls back to a factor of 1 to
// avoid dividing by zero.
keel::Vec2 DesktopApp::ToScreen(int x, int y) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  keel::Vec2 d = DrawableSize();
  float sx = ww > 0 ? d.x / static_cast<float>(ww) : 1,
        sy = wh > 0 ? d.y / static_cast<float>(wh) : 1;
  return {static_cast<float>(x) * sx, d.y - static_cast<float>(y) * sy};
}

keel::Vec2 DesktopApp::ToWindow(keel::Vec2 screen) const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  keel::Vec2 d = DrawableSize();
  float sx = ww > 0 ? d.x / static_cast<float>(ww) : 1,
        sy = wh > 0 ? d.y / static_cast<float>(wh) : 1;
  return {screen.x / sx, (d.y - screen.y) / sy};
}

void DesktopApp::Frame(double dt, bool draw) {
  auto start = std::chrono::steady_clock::now();
  HandleEvents();
  if (audio_) audio_->Pump();
  if (session_ && session_->Running()) {
    KeepFloatingPointMode();
    session_->Resize(DrawableSize());
    if (session_->Frame(dt)) quit_ = true;
  }
  if (!draw || !Visible()) return;
  Draw();
  SDL_GL_SwapWindow(window_);
  lastDrawn_ = std::chrono::steady_clock::now();
  double seconds = std::chrono::duration<double>(lastDrawn_ - start).count();
  ++stats_.frames;
  CountDraws();
  stats_.totalSeconds += seconds;
  stats_.worstSeconds = std::max(stats_.worstSeconds, seconds);
}

void DesktopApp::ScriptFrame(double dt) {
  constexpr std::chrono::milliseconds kShowEvery{250};
  Frame(dt, std::chrono::steady_clock::now() - lastDrawn_ >= kShowEvery);
}

void DesktopApp::CountDraws() {
  if (!session_ || !session_->Running()) return;
  const render::DrawCounts& scene = scene_->Counts();
  const render::DrawCounts& interface = interface_->Counts();
  stats_.sceneCalls += scene.calls;
  stats_.interfaceCalls += interface.calls;
  stats_.triangles += scene.triangles + interface.triangles;
  stats_.mostCalls = std::max(stats_.mostCalls, scene.calls + interface.calls);
}

bool DesktopApp::Visible() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

void DesktopApp::Draw() {
  keel::Vec2 size = DrawableSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  if (!session_ || !session_->Running()) {
    glViewport(0, 0, w, h);
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Drawing only reads the game: the drawable size reaches it as an input, before a frame.
  keel::Engine& engine = *session_->GetEngine();
  if (LocalizationManager::Exists())
    interface_->SetFace(
        render::FaceForLanguage(static_cast<int>(LocalizationManager::Instance()->curLanguage)));
  scene_->Render(engine, w, h);
  interface_->Render(engine, w, h);
}

bool DesktopApp::Screenshot(const std::string& path, std::string* error) {
  Draw();
  glFinish();
  keel::Vec2 size = DrawableSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  glReadBuffer(GL_BACK);
  std::vector<std::uint8_t> rgb = render::ReadRgbTopDown(w, h);
  SDL_GL_SwapWindow(window_);
  return render::WritePng(path, w, h, rgb, error);
}

namespace {
// A hang-up or quit signal ends the game as closing the window does (SDL turns SIGINT and SIGTERM
// into its quit event already): the save written, backed up and its log folded in.
volatile std::sig_atomic_t gEndSignal = 0;
void OnEndSignal(int signal) {
  gEndSignal = signal;
}
}  // namespace

void DesktopApp::CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = &OnEndSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGHUP, SIGQUIT}) sigaction(signal, &action, nullptr);
}

void DesktopApp::HandleEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (gEndSignal != 0) {
    keel::Log::Info(std::string("signal ") + (gEndSignal == SIGHUP ? "SIGHUP" : "SIGQUIT") +
                    ": the game ends as when its window closes");
    gEndSignal = 0;
    Leave();
  }
}

void DesktopApp::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Leave();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        RememberWindowedPlace();
      if (session_) {
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) session_->SetPaused(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) session_->SetPaused(false);
      }
      break;
    case SDL_KEYDOWN:
      HandleKey(e.key);
      break;
    case SDL_TEXTINPUT:
      if (session_) session_->Text(e.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL turns finger touches into mouse events marked with the touch mouse id; the game
      // treats a finger's small moves between press and release as a tap.
      if (e.button.button == SDL_BUTTON_LEFT)
        PointerTo(ToScreen(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN,
                  e.button.which == SDL_TOUCH_MOUSEID);
      break;
    case SDL_MOUSEMOTION:
      PointerTo(ToScreen(e.motion.x, e.motion.y), (e.motion.state & SDL_BUTTON_LMASK) != 0,
                e.motion.which == SDL_TOUCH_MOUSEID);
      break;
    case SDL_DROPFILE:
      // A save file dropped on the window: the game offers to import it.
      if (session_ && e.drop.file) session_->Drop(e.drop.file);
      SDL_free(e.drop.file);
      break;
    case SDL_MOUSEWHEEL:
      if (session_) session_->Zoom(static_cast<float>(e.wheel.y));  // away from the user: in
      break;
    case SDL_MULTIGESTURE:
      // Fingers spreading by a tenth of the window's size zoom in by about one step.
      if (session_ && e.mgesture.numFingers >= 2) session_->Zoom(e.mgesture.dDist * 10);
      break;
    default:
      break;
  }
}

// Esc is the phone's back button; F11 fills the screen or gives the window back; typing edits the
// focused text field.
void DesktopApp::HandleKey(const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11 && !key.repeat) {
    ToggleFullscreen();
    return;
  }
  if (!session_) return;
  switch (key.keysym.sym) {
    case SDLK_ESCAPE:
      if (!key.repeat) session_->Key(SessionKey::Back);
      break;
    case SDLK_BACKSPACE:
      session_->Key(SessionKey::Backspace);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      session_->Key(SessionKey::Enter);
      break;
    default:
      break;
  }
}

void DesktopApp::Leave() {
  if (session_) session_->SetPaused(true);
  quit_ = true;
}

void DesktopApp::ToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  // Must come before the switch: afterwards SDL reports the full-screen size and the windowed one
  // would be lost.
  if (!full) RememberWindowedPlace();
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    keel::Log::Warning(std::string("full screen: ") + SDL_GetError());
}

void DesktopApp::RememberWindowedPlace() {
  if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement DesktopApp::Placement() const {
  WindowPlacement p = windowed_;
  p.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return p;
}

void DesktopApp::PointerTo(keel::Vec2 position, bool down, bool touch) {
  if (session_) session_->Pointer(position, down, touch);
}

}  // namespace Oxbeam::desktop
