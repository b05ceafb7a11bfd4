// oxbeam.js: the game in a page. The page (page.js) mounts the save folder from IndexedDB, then
// main creates the WebGL 2 context, binds the page's input and lifetime events, starts the game
// and runs one frame per animation frame. The page reaches the game through the exported
// functions below (window.oxbeam.command is oxbeam_command).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <memory>
#include <string>

#include "WebApp.h"
#include "WebAudioOutput.h"
#include "WebDeviceInfo.h"
#include "WebFileOffer.h"
#include "engine/Log.h"
#include "platform/Platform.h"

namespace {

using Oxbeam::web::WebApp;
using Oxbeam::web::WebInput;
using Oxbeam::web::WebLifetime;

WebApp* app = nullptr;
double lastFrame = 0;
// The first finger moves the pointer; with a second, their spread zooms.
long primaryTouch = -1;
double pinchDistance = 0;

// CSS pixels on the canvas to drawing-buffer pixels from the bottom-left.
keel::Vec2 ToScreen(double x, double y) {
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
  int width = 1, height = 1;
  emscripten_get_canvas_element_size("#canvas", &width, &height);
  double sx = cssWidth > 0 ? width / cssWidth : 1, sy = cssHeight > 0 ? height / cssHeight : 1;
  return {static_cast<float>(x * sx), static_cast<float>(height - y * sy)};
}

void Send(WebInput::Kind kind, keel::Vec2 position, bool touch) {
  WebInput input;
  input.kind = kind;
  input.position = position;
  input.touch = touch;
  app->Input(input);
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (e->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  WebInput::Kind kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebInput::Kind::PointerDown
                        : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebInput::Kind::PointerUp
                                                           : WebInput::Kind::PointerMove;
  Send(kind, ToScreen(e->targetX, e->targetY), false);
  return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void*) {
  // One notch of a wheel (about 100 pixels of scrolling) is one zoom step; away zooms in.
  WebInput input;
  input.kind = WebInput::Kind::Zoom;
  double lines = e->deltaMode == DOM_DELTA_PIXEL ? e->deltaY / 100 : e->deltaY / 3;
  input.zoomSteps = static_cast<float>(-lines);
  app->Input(input);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  const EmscriptenTouchPoint* primary = nullptr;
  const EmscriptenTouchPoint* second = nullptr;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    bool ending =
        (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) && t.isChanged;
    if (primaryTouch < 0 && type == EMSCRIPTEN_EVENT_TOUCHSTART && t.isChanged) {
      primaryTouch = t.identifier;
      Send(WebInput::Kind::PointerDown, ToScreen(t.targetX, t.targetY), true);
      continue;
    }
    if (t.identifier == primaryTouch) {
      primary = &t;
      if (ending) {
        Send(WebInput::Kind::PointerUp, ToScreen(t.targetX, t.targetY), true);
        primaryTouch = -1;
        pinchDistance = 0;
      } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE && t.isChanged) {
        Send(WebInput::Kind::PointerMove, ToScreen(t.targetX, t.targetY), true);
      }
    } else if (!ending && !second) {
      second = &t;
    }
  }
  // Fingers spreading by a tenth of the canvas's height zoom in by about one step, as on the
  // desktop's touch screens.
  if (primary && second && primaryTouch >= 0) {
    double distance =
        std::hypot(primary->targetX - second->targetX, primary->targetY - second->targetY);
    double cssWidth = 1, cssHeight = 1;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    if (pinchDistance > 0 && cssHeight > 0) {
      WebInput input;
      input.kind = WebInput::Kind::Zoom;
      input.zoomSteps = static_cast<float>((distance - pinchDistance) / cssHeight * 10);
      app->Input(input);
    }
    pinchDistance = distance;
  } else {
    pinchDistance = 0;
  }
  return EM_TRUE;  // no page scroll, no double-tap zoom
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  std::string key = e->key;
  WebInput input;
  if (key == "Escape") {
    if (e->repeat) return EM_TRUE;
    input.kind = WebInput::Kind::Back;
  } else if (key == "Backspace" || key == "Enter" || key.size() <= 4) {
    // Named keys are longer than the few bytes of one typed character.
    if (key.size() > 1 && key != "Backspace" && key != "Enter" && (key[0] & 0x80) == 0)
      return EM_FALSE;
    input.kind = WebInput::Kind::Key;
    input.key = key;
  } else {
    return EM_FALSE;
  }
  app->Input(input);
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  app->Lifetime(e->hidden ? WebLifetime::Hidden : WebLifetime::Shown);
  return EM_FALSE;
}

void BindEvents() {
  const char* canvas = "#canvas";
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(canvas, nullptr, EM_TRUE, OnWheel);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, OnVisibility);
}

void Frame() {
  double now = emscripten_get_now();
  double dt = lastFrame > 0 ? (now - lastFrame) / 1000 : 1.0 / 60;
  lastFrame = now;
  app->Frame(dt);
}

// clang-format off
EM_JS(void, oxbeam_page_failed, (const char* why), {
  if (Module.oxbeamFailed) Module.oxbeamFailed(UTF8ToString(why));
});
EM_JS(void, oxbeam_page_started, (), {
  if (Module.oxbeamStarted) Module.oxbeamStarted();
});
// clang-format on

}  // namespace

extern "C" {

// One script line; the answer is valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* oxbeam_command(const char* line) {
  static std::string answer;
  answer = app ? app->Command(line ? line : "") : std::string(R"({"ok":false})");
  return answer.c_str();
}

// A save file the player chose in the page's file chooser, written into the page's folders.
EMSCRIPTEN_KEEPALIVE void oxbeam_drop(const char* path) {
  if (app && path) app->Drop(path);
}

// The page's pagehide (0), or the back button of its history (1).
EMSCRIPTEN_KEEPALIVE void oxbeam_lifetime(int event) {
  if (!app) return;
  if (event == 0) {
    app->Lifetime(WebLifetime::Leaving);
  } else {
    WebInput input;
    input.kind = WebInput::Kind::Back;
    app->Input(input);
  }
}
}

int main() {
  // The log of this tab's run is kept in the page's memory (beside the session's recording,
  // never copied into IndexedDB) for the developer panel to download.
  if (std::string why; !keel::Log::OpenFile("/session/oxbeam.log", 1, &why))
    keel::Log::Warning("web: no log file: " + why);
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  attributes.depth = EM_TRUE;
  attributes.antialias = EM_FALSE;
  attributes.alpha = EM_FALSE;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
  if (context <= 0) {
    oxbeam_page_failed("webgl2");
    return 1;
  }
  emscripten_webgl_make_context_current(context);

  static Oxbeam::web::WebDeviceInfo device;
  device.Query();
  static Oxbeam::web::WebAudioOutput audio;
  static Oxbeam::web::WebUrlOpener urlOpener;
  Oxbeam::Platform::SetUrlOpener(&urlOpener);
  static Oxbeam::web::WebFileOffer fileOffer;
  Oxbeam::Platform::SetFileOffer(&fileOffer);
  Oxbeam::SessionOptions options;
  options.assets = "/assets";
  options.dataDir = "/save";
  options.localAds = true;  // the local ad screen, its analytics lines kept with the save
  options.frontEnd = "web";
  // Exports and reports are downloaded from a folder the page does not keep.
  options.playerDir = "/downloads";
  options.reportDir = "/downloads";
  static WebApp webApp(options, device, audio);
  app = &webApp;
  std::string error;
  if (!webApp.Start(&error)) {
    keel::Log::Error("web: " + error);
    oxbeam_page_failed(error.c_str());
    return 1;
  }
  BindEvents();
  oxbeam_page_started();
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
