// oxbeam: the desktop client. Plays the game in a window in real time, or runs a command script
// on a fake wall clock (as oxbeam-sim does) while drawing every frame, with screenshots.
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "DesktopApp.h"
#include "GameSession.h"
#include "ScriptEngine.h"
#include "SdlAudioOutput.h"
#include "SdlDeviceInfo.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"
#include "platform/FakeClock.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"
#include "platform/RealClock.h"

namespace {

int Usage(const std::string& problem) {
  std::cerr << "oxbeam: " << problem << "\n"
            << "usage: oxbeam [--data-dir DIR] [--assets DIR] [--seed N] "
               "[--clock \"YYYY-MM-DD HH:MM:SS\"] [--script FILE|-] [--fps N] [--size WxH]\n";
  return 2;
}

// The user's save folder: $XDG_DATA_HOME/oxbeam, else ~/.local/share/oxbeam.
std::filesystem::path UserDataDir() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = std::filesystem::path(home) / ".local" / "share";
  else
    base = std::filesystem::temp_directory_path();
  std::filesystem::path dir = base / "oxbeam";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return dir;
}

// What a checker needs to find things in a screenshot: the main camera (to project scene
// points), the open panels, and the drawn texts and fills with their screen rectangles (pixels
// from the bottom-left corner).
void DescribeFrame(keel::Engine& engine, keel::Json& answer) {
  if (keel::Camera* camera = keel::Camera::Main(engine.GetScene())) {
    const keel::Transform& t = camera->GetTransform();
    keel::Vec3 p = t.Position(), r = t.Right(), u = t.Up(), f = t.Forward();
    answer["camera"] = {{"position", {p.x, p.y, p.z}},
                        {"right", {r.x, r.y, r.z}},
                        {"up", {u.x, u.y, u.z}},
                        {"forward", {f.x, f.y, f.z}},
                        {"viewSize", camera->orthographicSize}};
  }
  keel::UISystem& ui = engine.GetUI();
  keel::Json panels = keel::Json::array();
  for (keel::UIPanel* panel : ui.Panels().OpenPanels())
    if (panel->GetGameObject()->ActiveInHierarchy()) panels.push_back(panel->PanelName());
  keel::Json texts = keel::Json::array(), fills = keel::Json::array();
  // The panel a drawn widget belongs to (empty outside every panel).
  auto panelOf = [](const keel::GameObject* object) -> std::string {
    for (; object; object = object->Parent())
      if (auto* panel = object->GetComponent<keel::UIPanel>()) return panel->PanelName();
    return "";
  };
  for (const keel::UIDrawItem& item : ui.DrawList()) {
    keel::Json rect = {item.rect.xMin, item.rect.yMin, item.rect.xMax, item.rect.yMax};
    if (item.text && !item.text->PlainText().empty()) {
      keel::Color c = item.text->color;
      texts.push_back({{"object", item.object->Name()},
                       {"panel", panelOf(item.object)},
                       {"text", item.text->PlainText()},
                       {"rect", rect},
                       {"alpha", item.alpha},
                       {"color", {c.r, c.g, c.b}}});
    }
    if (item.image && item.image->fillMethod != keel::FillMethod::None)
      fills.push_back({{"object", item.object->Name()},
                       {"panel", panelOf(item.object)},
                       {"method", keel::Image::FillMethodName(item.image->fillMethod)},
                       {"amount", item.image->FillAmount()},
                       {"rect", rect}});
  }
  answer["panels"] = panels;
  answer["texts"] = texts;
  answer["fills"] = fills;
}

void ReportFrames(const Oxbeam::desktop::DesktopApp& app) {
  const Oxbeam::desktop::FrameStats& s = app.Stats();
  if (s.frames == 0) return;
  char line[160];
  std::snprintf(line, sizeof line, "frames: %lld, mean %.2f ms, worst %.2f ms (%s)", s.frames,
                1000 * s.totalSeconds / static_cast<double>(s.frames), 1000 * s.worstSeconds,
                app.RendererName().c_str());
  std::cerr << "oxbeam: " << line << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  Oxbeam::SessionOptions options;
  options.assets = OXBEAM_DEFAULT_ASSETS;
  std::optional<std::string> script, clockText;
  double fps = 60;
  int width = 540, height = 960;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return Usage("missing value for " + arg);
    std::string v = argv[++i];
    if (arg == "--data-dir")
      options.dataDir = v;
    else if (arg == "--assets")
      options.assets = v;
    else if (arg == "--seed")
      options.seed = std::strtoull(v.c_str(), nullptr, 10);
    else if (arg == "--clock")
      clockText = v;
    else if (arg == "--script")
      script = v;
    else if (arg == "--fps")
      fps = std::atof(v.c_str());
    else if (arg == "--size") {
      if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width < 64 || height < 64 ||
          width > 8192 || height > 8192)
        return Usage("--size takes WIDTHxHEIGHT, each 64 to 8192");
    } else
      return Usage("unknown option " + arg);
  }
  if (!(fps > 0 && fps <= 1000)) return Usage("--fps must be between 0 and 1000");
  // A script runs on a fake wall clock, like the headless runner; play runs on the real one.
  Oxbeam::FakeClock fakeClock;
  Oxbeam::RealClock realClock;
  if (clockText) {
    if (!script) return Usage("--clock needs --script");
    auto t = Oxbeam::Clock::Parse(*clockText);
    if (!t) return Usage("--clock takes local time as \"YYYY-MM-DD HH:MM:SS\"");
    fakeClock.Set(*t);
  }
  if (options.dataDir.empty()) options.dataDir = UserDataDir();

  Oxbeam::desktop::DesktopApp app;
  std::string error;
  if (!app.Open(width, height, !script, &error)) {
    std::cerr << "oxbeam: " << error << "\n";
    return 3;
  }
  Oxbeam::desktop::SdlDeviceInfo device;
  device.Query();
  Oxbeam::desktop::SdlAudioOutput audio(options.assets / "Audio");
  audio.Open();
  Oxbeam::Platform::SetAudio(&audio);
  Oxbeam::desktop::SdlUrlOpener urlOpener;
  Oxbeam::Platform::SetUrlOpener(&urlOpener);
  Oxbeam::LocalAdService ads(options.dataDir);
  Oxbeam::Platform::SetAdService(&ads);

  Oxbeam::Clock& clock = script ? static_cast<Oxbeam::Clock&>(fakeClock) : realClock;
  Oxbeam::GameSession session(options, clock, device);
  app.Attach(&session, &audio);
  if (!session.Launch()) return 1;

  int failures = 0;
  if (script) {
    Oxbeam::ScriptEngine engine(session, &fakeClock, 1.0 / fps);
    engine.SetFrameRunner([&](double seconds) {
      app.Frame(seconds);
      fakeClock.Advance(seconds);
    });
    engine.AddCommand("screenshot", [&](const Oxbeam::ScriptEngine::Args& args) -> keel::Json {
      if (args.size() != 2) return Oxbeam::ScriptEngine::Fail("usage: screenshot FILE.png");
      std::string why;
      if (!app.Screenshot(args[1], &why)) return Oxbeam::ScriptEngine::Fail(why);
      keel::Vec2 size = app.DrawableSize();
      keel::Json answer = {{"ok", true}, {"file", args[1]}, {"width", size.x}, {"height", size.y}};
      if (session.Running()) DescribeFrame(*session.GetEngine(), answer);
      return answer;
    });
    if (*script == "-") {
      failures = engine.Run(std::cin, std::cout);
    } else {
      std::ifstream in(*script);
      if (!in) return Usage("cannot read script " + *script);
      failures = engine.Run(in, std::cout);
    }
  } else {
    auto last = std::chrono::steady_clock::now();
    while (!app.QuitRequested()) {
      auto now = std::chrono::steady_clock::now();
      double dt = std::chrono::duration<double>(now - last).count();
      last = now;
      app.Frame(dt);
      if (!session.Running()) break;
      // Without vertical sync (a virtual display) the game's target frame rate paces the loop.
      int fps = session.GetEngine()->GetTime().targetFrameRate;
      double budget = 1.0 / (fps > 0 ? fps : 60);
      double spent = std::chrono::duration<double>(std::chrono::steady_clock::now() - now).count();
      if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000));
    }
  }
  ReportFrames(app);
  session.Quit();
  Oxbeam::Platform::SetAudio(nullptr);  // the output goes before the platform does
  Oxbeam::Platform::SetUrlOpener(nullptr);
  Oxbeam::Platform::SetAdService(nullptr);
  return failures == 0 ? 0 : 4;
}
