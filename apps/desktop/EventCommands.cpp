// "event press|click|tap|drag|wheel|key|text|window ...": SDL events pushed, frames run.
#include "EventCommands.h"

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <optional>

#include "DesktopApp.h"
#include "GameSession.h"
#include "ScriptEngine.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam::desktop {
namespace {

// Plays the part of the player's hands for scripts: the words of an event command become SDL
// events on the queue, then frames run so the app reacts to them. Run picks a handler by
// subcommand and argument count. Press, click and tap all end in Press, and every pointer event
// goes through Mouse, which turns pixels from the bottom-left into window points. Handlers push
// their events before calling the frame callback, since an event has no effect until a frame reads
// the queue. The only state kept from one command to the next is whether the left button is down.
std::optional<float> Number(const std::string& text) {
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The whole text must be a finite number: strtof stops at the p of "12px", so end is not at the
  // terminator and the text is refused, as are "" and "inf".
  if (text.empty() || *end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Holds references to the app and the session, so both must outlive the script command that owns
// this object.
class Events {
 public:
  Events(DesktopApp& app, GameSession& session, std::function<void()> frame)
      : app_(app), session_(session), frame_(std::move(frame)) {}

  // The command word itself is args[0] and counts in args.size(), so "event press 10 20" has size
  // 4. A known subcommand with the wrong number of arguments falls through to the usage text.
  keel::Json Run(const ScriptEngine::Args& args) {
    const char* usage =
        "usage: event press X Y | click PATH | tap NAME | drag X Y X2 Y2 [FRAMES] | wheel STEPS "
        "| key escape|backspace|return | text TEXT | window minimized|restored";
    if (args.size() < 2) return ScriptEngine::Fail(usage);
    // Handlers reach the engine through Engine(), which dereferences the session's pointer
    // unchecked, so this test has to come before any of them.
    if (!session_.Running()) return ScriptEngine::Fail("the app is not running (use launch)");
    const std::string& what = args[1];
    if (what == "press" && args.size() == 4) return PressAt(args[2], args[3]);
    if (what == "click" && args.size() == 3) return Click(args[2]);
    if (what == "tap" && args.size() == 3) return Tap(args[2]);
    if (what == "drag" && (args.size() == 6 || args.size() == 7)) return Drag(args);
    if (what == "wheel" && args.size() == 3) return Wheel(args[2]);
    if (what == "key" && args.size() == 3) return Key(args[2]);
    if (what == "text" && args.size() == 3) return Text(args[2]);
    if (what == "window" && args.size() == 3) return Window(args[2]);
    return ScriptEngine::Fail(usage);
  }

 private:
  keel::Engine& Engine() { return *session_.GetEngine(); }

  void Mouse(Uint32 type, keel::Vec2 screen) {
    keel::Vec2 w = app_.ToWindow(screen);
    SDL_Event e;
    // Zeroed first so the fields not set below, such as the timestamp and the mouse id, hold 0 and
    // not stack contents.
    std::memset(&e, 0, sizeof e);
    e.type = type;
    // Rounded, not truncated: 10.6 becomes 11, the nearest window point.
    int x = static_cast<int>(std::lround(w.x)), y = static_cast<int>(std::lround(w.y));
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = app_.WindowId();
      e.motion.x = x;
      e.motion.y = y;
      // A motion event carries the buttons held during it, which is how a move between press and
      // release can be told from a plain hover.
      e.motion.state = down_ ? SDL_BUTTON_LMASK : 0;
    } else {
      e.button.windowID = app_.WindowId();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.clicks = 1;
      e.button.x = x;
      e.button.y = y;
      // Updated with each button event, so motions queued after a press carry the left-button mask
      // and those after a release do not.
      down_ = type == SDL_MOUSEBUTTONDOWN;
    }
    SDL_PushEvent(&e);
  }

  keel::Json Press(keel::Vec2 at) {
    keel::Vec2 size = Engine().ScreenSize();
    // Written as a negated "inside" test so that a NaN coordinate, which fails every comparison,
    // is refused too. The edges themselves count as on the screen.
    if (!(at.x >= 0 && at.y >= 0 && at.x <= size.x && at.y <= size.y))
      return ScriptEngine::Fail("the point lies off the screen");
    // The pointer moves to the place before the button goes down there, as a real mouse would.
    Mouse(SDL_MOUSEMOTION, at);
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    // A frame runs between press and release, so the game sees the button held for one tick and
    // let go in the next.
    frame_();
    Mouse(SDL_MOUSEBUTTONUP, at);
    frame_();
    return {{"ok", true}, {"x", at.x}, {"y", at.y}};
  }

  keel::Json PressAt(const std::string& xs, const std::string& ys) {
    std::optional<float> x = Number(xs), y = Number(ys);
    if (!x || !y) return ScriptEngine::Fail("usage: event press X Y (pixels from the bottom-left)");
    return Press({*x, *y});
  }

  // At the middle of the widget, wherever it is; unlike click, nothing is scrolled first.
  keel::Json Click(const std::string& path) {
    keel::GameObject* widget = ScriptEngine::FindWidget(Engine(), path);
    // A widget that is active itself but sits under an inactive parent is refused as well.
    if (!widget || !widget->ActiveInHierarchy())
      return ScriptEngine::Fail("no shown widget " + path);
    return Press(Engine().GetUI().ScreenRectOf(widget).Center());
  }

  keel::Json Tap(const std::string& name) {
    keel::GameObject* object = Engine().GetScene().Find(name);
    keel::Camera* camera = keel::Camera::Main(Engine().GetScene());
    if (!object || !camera) return ScriptEngine::Fail("no active scene object " + name);
    keel::Vec3 point = object->GetTransform().Position();
    // With a box collider the tap aims at the middle of the box's lower face, not at the object's
    // origin: a center y of 1 and a size y of 2 give local y 0. TransformPoint then applies the
    // object's own position, rotation and scale.
    if (auto* box = object->GetComponent<keel::BoxCollider>())
      point =
          object->GetTransform().TransformPoint(box->center - keel::Vec3{0, box->size.y / 2, 0});
    keel::Vec3 screen = camera->WorldToScreenPoint(point);
    // A point without positive depth is refused before its x and y are used; one beyond the
    // screen's edges is left for Press to refuse.
    if (screen.z <= 0) return ScriptEngine::Fail(name + " is off screen");
    return Press({screen.x, screen.y});
  }

  keel::Json Drag(const ScriptEngine::Args& args) {
    std::optional<float> x1 = Number(args[2]), y1 = Number(args[3]), x2 = Number(args[4]),
                         y2 = Number(args[5]);
    std::optional<float> n = args.size() == 7 ? Number(args[6]) : std::optional<float>(10);
    // The missing-value tests come first because *n may not be read from an empty optional. The
    // limit of 600 bounds how many frames one command can run. A fraction passes and is cut below,
    // so 2.9 gives 2 frames.
    if (!x1 || !y1 || !x2 || !y2 || !n || *n < 1 || *n > 600)
      return ScriptEngine::Fail("usage: event drag X Y X2 Y2 [FRAMES 1 to 600]");
    Mouse(SDL_MOUSEMOTION, {*x1, *y1});
    Mouse(SDL_MOUSEBUTTONDOWN, {*x1, *y1});
    frame_();
    int frames = static_cast<int>(*n);
    // Counts from 1 so that t ends at exactly 1 and the pointer reaches the end point before the
    // release. A drag from x 0 to 100 in 4 frames moves to 25, 50, 75 and 100, and with the press
    // and release frames takes 6 in all.
    for (int i = 1; i <= frames; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(frames);
      Mouse(SDL_MOUSEMOTION, {*x1 + (*x2 - *x1) * t, *y1 + (*y2 - *y1) * t});
      frame_();
    }
    Mouse(SDL_MOUSEBUTTONUP, {*x2, *y2});
    frame_();
    return {{"ok", true}};
  }

  keel::Json Wheel(const std::string& steps) {
    std::optional<float> n = Number(steps);
    // Fractions are refused, not rounded, because the event's y field is an integer: 1.5 fails the
    // floor test, while -3 passes.
    if (!n || *n != std::floor(*n) || std::fabs(*n) > 100)
      return ScriptEngine::Fail("usage: event wheel STEPS (whole, -100 to 100)");
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = app_.WindowId();
    e.wheel.y = static_cast<Sint32>(*n);
    SDL_PushEvent(&e);
    frame_();
    return {{"ok", true}};
  }

  keel::Json Key(const std::string& name) {
    SDL_Keycode code = name == "escape"      ? SDLK_ESCAPE
                       : name == "backspace" ? SDLK_BACKSPACE
                       : name == "return"    ? SDLK_RETURN
                                             : SDLK_UNKNOWN;
    if (code == SDLK_UNKNOWN) return ScriptEngine::Fail("usage: event key escape|backspace|return");
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.windowID = app_.WindowId();
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
    frame_();
    return {{"ok", true}};
  }

  keel::Json Text(const std::string& text) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_TEXTINPUT;
    e.text.windowID = app_.WindowId();
    // SDL's text field holds 32 bytes and needs a terminating zero, so 31 is the most that fits;
    // the memset above already supplies the zero. The limit counts bytes, not characters: a
    // Chinese character usually takes three in UTF-8, so ten fit.
    if (text.empty() || text.size() >= sizeof e.text.text)
      return ScriptEngine::Fail("usage: event text TEXT (1 to 31 bytes)");
    std::memcpy(e.text.text, text.data(), text.size());
    SDL_PushEvent(&e);
    frame_();
    return {{"ok", true}};
  }

  // Only the notification is queued; the real window is neither minimised nor restored, so this
  // exercises how the app responds to the event.
  keel::Json Window(const std::string& state) {
    if (state != "minimized" && state != "restored")
      return ScriptEngine::Fail("usage: event window minimized|restored");
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = app_.WindowId();
    e.window.event = state == "minimized" ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    frame_();
    return {{"ok", true}};
  }

  DesktopApp& app_;
  GameSession& session_;
  std::function<void()> frame_;
  bool down_ = false;
};

}  // namespace

void AddEventCommands(ScriptEngine& script, DesktopApp& app, GameSession& session,
                      std::function<void()> frame) {
  // Shared because std::function needs a copyable callable: every copy of the lambda then uses the
  // same Events object, and with it the same button state.
  auto events = std::make_shared<Events>(app, session, std::move(frame));
  script.AddCommand("event",
                    [events](const ScriptEngine::Args& args) { return events->Run(args); });
}

}  // namespace Oxbeam::desktop
