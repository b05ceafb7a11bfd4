// Index: construction and Start, Frame (clock, canvas size, pointer, tick, draw, save kept),
// Input, Lifetime, Command and the page's screenshot.
#include "WebApp.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "CanvasTextRasterizer.h"
#include "Gl.h"
#include "PngWriter.h"
#include "ReplayFolder.h"
#include "ScreenCapture.h"
#include "WebAudioOutput.h"
#include "WebDeviceInfo.h"
#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UISystem.h"
#include "platform/Platform.h"
#include "screens/BackButton.h"

// clang-format off
// Copies the save folder into IndexedDB: at once, or when a second has passed since the last
// copy. A copy asked for while one runs follows it.
EM_JS(void, oxbeam_keep_save, (int now), {
  if (Module.oxbeamKeepSave) Module.oxbeamKeepSave(now !== 0);
});
// clang-format on

// clang-format off
// The page's file chooser opened for an import.
EM_JS(void, oxbeam_page_choose, (), {
  if (window.oxbeam && window.oxbeam.chooseImport) window.oxbeam.chooseImport();
});
// clang-format on

namespace Oxbeam::web {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
// A frame after a long pause (a hidden tab, a debugger) moves the game on by this much at most;
// the wall clock still counts every second for offline earnings.
constexpr double kLongestFrame = 0.1;
// The drawing buffer's pixels per CSS pixel, at most: beyond it a phone pays for pixels nobody
// sees.
constexpr double kMostPixelRatio = 2.0;
constexpr const char* kReplayRoot = "/session";

}  // namespace

WebApp::WebApp(SessionOptions options, WebDeviceInfo& device, WebAudioOutput& audio)
    : device_(device), audio_(audio), session_(std::move(options), clock_, device) {
  clock_.SetSeconds(realClock_.Now() * 86400.0);
}

WebApp::~WebApp() {
  session_.Quit();
  Platform::SetAudio(nullptr);
}

bool WebApp::Start(std::string* error) {
  scene_ = std::make_unique<render::SceneRenderer>();
  if (!scene_->Init(error)) return false;
  interface_ =
      std::make_unique<render::InterfaceRenderer>(std::make_unique<CanvasTextRasterizer>());
  if (!interface_->Init(error)) return false;
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  keel::Log::Info(std::string("renderer: ") + (renderer ? renderer : "?") + ", WebGL 2");

  Platform::SetAudio(&audio_);
  // The script engine comes first, so `log` answers with the start-up's lines too.
  script_ = std::make_unique<ScriptEngine>(session_, &clock_, kFrameSeconds);
  // A script's frames take the page's pointer too (the session's), so a touch lands while a
  // script runs.
  script_->AddCommand("screenshot",
                      [this](const ScriptEngine::Args& args) { return Screenshot(args); });
  // The session is recorded in the page's memory (not in the kept save folder, which would copy
  // it every second): a problem report from this tab carries it.
  session_.RecordTo(ReplayFolder::NewRecording(kReplayRoot, clock_.Now()));
  // An import takes the page's file chooser (an export or a report downloads, as every file
  // the game hands over does).
  session_.ChooseFilesWith([] { oxbeam_page_choose(); });
  if (!session_.Launch()) {
    *error = "the game could not start (see the log)";
    return false;
  }
  return true;
}

// The game's clock moves on with each frame; when the real one has gone further ahead (a
// hidden tab, frames cut short) it catches up, a move a recording keeps. A clock set back
// stops nothing and reverses nothing: the frames carry the game's clock on.
void WebApp::SyncClock() {
  double real = realClock_.Now() * 86400.0;
  if (real - clock_.Seconds() > 1.0) clock_.SetSeconds(real);
}

void WebApp::Frame(double dt) {
  SyncClock();
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  double ratio = std::min(emscripten_get_device_pixel_ratio(), kMostPixelRatio);
  int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (width != width_ || height != height_) {
    emscripten_set_canvas_element_size("#canvas", width, height);
    width_ = width;
    height_ = height;
  }
  audio_.Pump();
  if (session_.Running() && !hidden_) {
    session_.Resize({static_cast<float>(width_), static_cast<float>(height_)});
    session_.Frame(std::clamp(dt, 0.0, kLongestFrame));
  }
  Draw(width_, height_);
  sinceKept_ += dt;
  KeepSave(false);
}

void WebApp::Draw(int width, int height) {
  if (!session_.Running()) {
    glViewport(0, 0, width, height);
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  // Drawing only reads the game: the canvas size reaches it as an input, before a frame.
  keel::Engine& engine = *session_.GetEngine();
  if (LocalizationManager::Exists())
    interface_->SetFace(
        render::FaceForLanguage(static_cast<int>(LocalizationManager::Instance()->curLanguage)));
  scene_->Render(engine, width, height);
  interface_->Render(engine, width, height);
}

// The save is copied at most about once a second while the game writes, and at once when the
// tab goes away: a tab killed mid-play loses at most the last second.
void WebApp::KeepSave(bool now) {
  if (!now && sinceKept_ < 1.0) return;
  sinceKept_ = 0;
  oxbeam_keep_save(now ? 1 : 0);
}

void WebApp::Input(const WebInput& input) {
  audio_.Unlock();  // browsers let a page sound only after a touch, click or key
  switch (input.kind) {
    case WebInput::Kind::PointerDown:
    case WebInput::Kind::PointerMove:
    case WebInput::Kind::PointerUp: {
      bool down = input.kind == WebInput::Kind::PointerDown ||
                  (input.kind == WebInput::Kind::PointerMove && session_.PointerDown());
      session_.Pointer(input.position, down, input.touch);
      break;
    }
    case WebInput::Kind::Zoom:
      session_.Zoom(input.zoomSteps);
      break;
    case WebInput::Kind::Back:
      session_.Key(SessionKey::Back);
      break;
    case WebInput::Kind::Key:
      if (input.key == "Backspace")
        session_.Key(SessionKey::Backspace);
      else if (input.key == "Enter")
        session_.Key(SessionKey::Enter);
      else
        session_.Text(input.key);
      break;
  }
}

void WebApp::Lifetime(WebLifetime event) {
  SyncClock();
  switch (event) {
    case WebLifetime::Hidden:
    case WebLifetime::Leaving:
      if (hidden_) break;
      hidden_ = true;
      // The game's background step writes the save and starts the offline time.
      session_.SetPaused(true);
      audio_.Suspend();
      KeepSave(true);
      break;
    case WebLifetime::Shown:
      if (!hidden_) break;
      hidden_ = false;
      session_.SetPaused(false);
      audio_.Resume();
      KeepSave(true);
      break;
  }
}

std::string WebApp::Command(const std::string& line) {
  if (!script_) return ScriptEngine::Fail("the game has not started").dump();
  std::optional<keel::Json> answer = script_->Execute(line);
  KeepSave(true);
  return answer ? answer->dump() : std::string();
}

keel::Json WebApp::Screenshot(const ScriptEngine::Args& args) {
  if (args.size() != 2) return ScriptEngine::Fail("usage: screenshot FILE.png");
  Draw(width_, height_);
  std::vector<std::uint8_t> rgb = render::ReadRgbTopDown(width_, height_);
  std::string why;
  if (!render::WritePng(args[1], width_, height_, rgb, &why)) return ScriptEngine::Fail(why);
  keel::Json answer = {{"ok", true}, {"file", args[1]}, {"width", width_}, {"height", height_}};
  if (session_.Running()) ScriptEngine::DescribeFrame(*session_.GetEngine(), answer);
  return answer;
}

}  // namespace Oxbeam::web
