// Script commands: time (run, clock), the app's life (background, foreground, quit, launch),
// the save (store), the log, the interface (click, ui, tap) and the scene (find).
#include "ScriptEngine.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <typeinfo>

#include "AdCommands.h"
#include "GameSession.h"
#include "core/GameDataManager.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"
#include "factory/BuildingManage.h"
#include "platform/FakeClock.h"
#include "screens/BackButton.h"

namespace Oxbeam {
namespace {
// Runs script lines as commands against a game session and answers in JSON. The constructor fills
// a table from command names to methods; Execute splits a line, looks its first word up there and
// stamps the answer with it, and the stream form of Run prints the answers and counts the
// failures. Presses, keys and typed text enter through the session as a player's would, and frames
// pass through frameRunner_. Widgets are named by a path below a panel or the interface's root,
// scene objects by their name alone. Most commands need a running app and refuse otherwise.
std::optional<double> ToNumber(const std::string& text) {
  double value = 0;
  // NaN has to be refused here: the callers test ranges with < and >, which are both false for
  // NaN, so it would pass for a number in range.
  if (!GameDataManager::ParseDouble(text, &value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Dump(const keel::Json& j) {
  // An indent of -1 keeps the answer on one line. The replace handler writes U+FFFD for bytes that
  // are not UTF-8, where the default one would throw; a script line can carry such bytes into an
  // answer.
  return j.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
}

bool InScrollList(keel::GameObject* widget) {
  // Starts at the parent, so a ScrollRect on the widget itself does not count. ScrollToward walks
  // the same way, and the two must agree, or a click would scroll a list without a note of it in
  // the recording.
  for (keel::GameObject* o = widget->Parent(); o; o = o->Parent())
    if (o->GetComponent<keel::ScrollRect>()) return true;
  return false;
}
}  // namespace

ScriptEngine::ScriptEngine(GameSession& session, FakeClock* clock, double frameSeconds)
    : session_(session), clock_(clock), frameSeconds_(frameSeconds) {
  // A frame sees the wall clock as it stood when the frame began; then its time passes.
  frameRunner_ = [this](double seconds) { session_.Frame(seconds); };
  // The log command reports what is written after this point, so lines from before the engine was
  // made do not show up in its first answer.
  logSerial_ = keel::Log::LastSerial();
  // Wraps a method in a closure that holds this. The table therefore belongs to this one object:
  // copied into another engine, its entries would still run on the first.
  auto member = [this](keel::Json (ScriptEngine::*command)(const Args&)) {
    return [this, command](const Args& args) { return (this->*command)(args); };
  };
  // Some names share a method, which tells them apart by args[0]: Pause serves background and
  // foreground, UICommand serves click, ui, tap and press.
  commands_ = {
      {"run", member(&ScriptEngine::Run)},
      {"clock", member(&ScriptEngine::Clock)},
      {"background", member(&ScriptEngine::Pause)},
      {"foreground", member(&ScriptEngine::Pause)},
      {"quit", member(&ScriptEngine::Quit)},
      {"launch", member(&ScriptEngine::Launch)},
      {"store", member(&ScriptEngine::StoreCommand)},
      {"log", member(&ScriptEngine::LogCommand)},
      {"click", member(&ScriptEngine::UICommand)},
      {"ui", member(&ScriptEngine::UICommand)},
      {"tap", member(&ScriptEngine::UICommand)},
      {"press", member(&ScriptEngine::UICommand)},
      {"find", member(&ScriptEngine::FindCommand)},
      {"camera", member(&ScriptEngine::CameraCommand)},
      {"back", member(&ScriptEngine::BackCommand)},
      {"type", member(&ScriptEngine::TypeCommand)},
      {"scroll", member(&ScriptEngine::ScrollCommand)},
  };
  // Has to follow the assignment above, which replaces the whole table and would drop whatever had
  // been added to it before.
  AddAdCommands(*this);
}

keel::Json ScriptEngine::Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

// Splits at blanks. A quote only switches the splitting off and on and is itself dropped, so it
// may stand inside a word: a"b c"d is the one argument "ab cd". There is no escape, so an argument
// cannot hold a quote.
std::optional<ScriptEngine::Args> ScriptEngine::Tokenize(const std::string& line,
                                                         std::string* error) {
  Args args;
  std::string current;
  bool inQuotes = false, hasToken = false;
  for (char c : line) {
    if (inQuotes) {
      if (c == '"')
        inQuotes = false;
      else
        current += c;
    } else if (c == '"') {
      // The quote alone already makes a token, so "" comes through as an empty argument instead of
      // vanishing.
      inQuotes = hasToken = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (hasToken) args.push_back(std::move(current));
      // A moved-from string has no defined content, so it is emptied before the next token is
      // gathered in it.
      current.clear();
      hasToken = false;
    } else {
      current += c;
      hasToken = true;
    }
  }
  if (inQuotes) {
    if (error) *error = "unterminated quote";
    return std::nullopt;
  }
  if (hasToken) args.push_back(std::move(current));
  return args;
}

// Writes *answer only when it refuses, so a command can chain this check after Arity with || and
// return the same answer whichever of them failed.
bool ScriptEngine::RequireRunning(keel::Json* answer) const {
  if (session_.Running()) return true;
  *answer = Fail("the app is not running (use launch)");
  return false;
}

// The counts include the command's own name: "scroll PATH" is checked with 2 and 2, "camera NAME
// [VIEWSIZE]" with 2 and 3.
bool ScriptEngine::Arity(const Args& args, std::size_t min, std::size_t max,
                         const std::string& usage, keel::Json* answer) {
  if (args.size() >= min && args.size() <= max) return true;
  *answer = Fail("usage: " + usage);
  return false;
}

std::optional<keel::Json> ScriptEngine::Execute(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r\n");
  // Blank lines and comments (whatever they hold, quotes too) get no answer.
  if (first == std::string::npos || line[first] == '#') return std::nullopt;
  std::string error;
  std::optional<Args> parsed = Tokenize(line, &error);
  keel::Json answer;
  std::string cmd;
  if (!parsed) {
    // With no arguments to take the name from, it is cut from the raw line up to the first blank
    // or quote: click "Shop, with its quote left open, is still answered as click.
    cmd = line.substr(first, line.find_first_of(" \t\r\n\"", first) - first);
    answer = Fail("malformed line: " + error);
  } else {
    // There is a first argument to take, because a line of blanks has returned above and anything
    // else yields at least one token, a bare "" included.
    cmd = parsed->front();
    auto it = commands_.find(cmd);
    answer = it != commands_.end() ? it->second(*parsed) : Fail("unknown command: " + cmd);
    // What a script changes besides the inputs is kept in a recording as the line itself.
    bool changes = cmd == "ads" || cmd == "network" || cmd == "camera" ||
                   (cmd == "store" && parsed->size() > 1 && (*parsed)[1] == "set");
    // Comes after the command has run, so that a refused line stays out of the recording; value()
    // reads a missing "ok" as false.
    if (changes && answer.value("ok", false)) session_.NoteScriptChange(line);
  }
  // Added last and only when absent, so a command that names itself in its answer keeps its own
  // wording.
  if (!answer.contains("cmd")) answer["cmd"] = cmd;
  return answer;
}

keel::Json ScriptEngine::Run(const Args& args) {
  // Any other number of arguments leaves this empty, and the one test below then covers a wrong
  // count, a text that is no number and a number out of range.
  std::optional<double> seconds = args.size() == 2 ? ToNumber(args[1]) : std::nullopt;
  if (!seconds || *seconds < 0 || *seconds > kMaxRunSeconds)
    return Fail("usage: run SECONDS (0 to " + std::to_string(static_cast<long>(kMaxRunSeconds)) +
                ", a year)");
  keel::Json answer;
  if (!RequireRunning(&answer)) return answer;
  // Time passes in whole frames, rounded to the nearest: at 0.02 seconds a frame, run 0.5 asks for
  // 25 frames and run 0.005 for none.
  long long frames = std::llround(*seconds / frameSeconds_);
  // Running is asked again before each frame, as a frame may end the session; for the same reason
  // the engine is fetched after the loop and tested before its time is read.
  for (long long i = 0; i < frames && session_.Running(); ++i) frameRunner_(frameSeconds_);
  keel::Engine* engine = session_.GetEngine();
  return {{"ok", true},
          {"frames", frames},
          {"time", engine ? engine->GetTime().time : 0.0},
          {"realTime", engine ? engine->GetTime().unscaledTime : 0.0},
          {"now", clock_ ? Clock::Format(clock_->Now()) : ""}};
}

keel::Json ScriptEngine::Clock(const Args& args) {
  if (!clock_) return Fail("the wall clock is real here");
  const char* usage = "usage: clock +SECONDS | clock \"YYYY-MM-DD HH:MM:SS\" (years 1900 to 9999)";
  if (args.size() < 2) return Fail(usage);
  // A shift is a single argument with a sign in front; "clock 60" is read as a date. An empty
  // argument gives the NUL character for [0], which std::string allows, and so takes the date
  // branch as well.
  if (args.size() == 2 && (args[1][0] == '+' || args[1][0] == '-')) {
    std::optional<double> seconds = ToNumber(args[1]);
    if (!seconds) return Fail("not a number of seconds: " + args[1]);
    // The game keeps dates of the years 1900 to 9999 only; a clock beyond them is refused.
    if (!Clock::IsSaneDate(Clock::AddSeconds(clock_->Now(), *seconds)))
      return Fail("the clock would leave the years 1900 to 9999: " + args[1]);
    clock_->Advance(*seconds);
  } else {
    std::string text = args[1];
    // Joins the date and the time again with one space, so they can be written without quotes, as
    // two arguments.
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    std::optional<LocalDateTime> t = Clock::Parse(text);
    if (!t) return Fail("not a local time: " + text + " (" + usage + ")");
    clock_->Set(*t);
  }
  return {{"ok", true}, {"now", Clock::Format(clock_->Now())}};
}

keel::Json ScriptEngine::Pause(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 1, 1, args[0], &answer) || !RequireRunning(&answer)) return answer;
  // The name of the command is the whole difference: background pauses, foreground resumes. No
  // frame is run here, so the script has to run some for time to pass in the new state.
  session_.SetPaused(args[0] == "background");
  return {{"ok", true}};
}

keel::Json ScriptEngine::Quit(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 1, 1, "quit", &answer) || !RequireRunning(&answer)) return answer;
  session_.Quit();
  return {{"ok", true}};
}

keel::Json ScriptEngine::Launch(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 1, 1, "launch", &answer)) return answer;
  // A launch is refused while a session runs, so a script that restarts the app has to quit first;
  // the running one is not replaced silently.
  if (session_.Running()) return Fail("the app is already running (quit first)");
  if (!session_.Launch()) return Fail("launch failed");
  return {{"ok", true}, {"launch", session_.Launches()}};
}

namespace {
// The value of "store set KEY TYPE VALUE" as the store would keep it, or why it cannot be.
bool StoreValue(keel::Store& store, const std::string& key, const std::string& type,
                const std::string& text, std::string* problem) {
  // Taken before any number is parsed, so the text 007 is stored with its zeros.
  if (type == "string") {
    store.SetString(key, text);
    return true;
  }
  if (type == "bool") {
    if (text != "true" && text != "false" && text != "1" && text != "0") {
      *problem = "not a bool: " + text;
      return false;
    }
    // A bool is kept as the int 1 or 0, and "store get KEY bool" reads it back by comparing with
    // 1.
    store.SetInt(key, text == "true" || text == "1" ? 1 : 0);
    return true;
  }
  std::optional<double> value = ToNumber(text);
  if (!value) {
    *problem = "not a number: " + text;
    return false;
  }
  if (type == "int") {
    // Tested as a double, before the cast, because casting a value that does not fit is undefined.
    // 2.5 fails the first test and 2147483648 the last, one above the largest 32-bit value.
    if (*value != std::trunc(*value) || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max()) {
      *problem = "not a 32-bit whole number: " + text;
      return false;
    }
    store.SetInt(key, static_cast<std::int32_t>(*value));
  } else if (type == "float") {
    // The same precaution for floats: 1e39 is a fine double but has no float to become. Digits a
    // float cannot hold are still rounded away without complaint.
    if (std::fabs(*value) > std::numeric_limits<float>::max()) {
      *problem = "beyond the range of a float: " + text;
      return false;
    }
    store.SetFloat(key, static_cast<float>(*value));
  } else {
    // Only double is left, since StoreCommand has checked the type against its list. It is kept as
    // text, which "store get KEY double" parses back.
    store.SetString(key, GameDataManager::FormatDouble(*value));
  }
  return true;
}
}  // namespace

keel::Json ScriptEngine::StoreCommand(const Args& args) {
  keel::Json answer;
  if (args.size() < 2)
    return Fail("usage: store get KEY TYPE | store set KEY TYPE VALUE | store keys | store digest");
  if (!RequireRunning(&answer)) return answer;
  keel::Store& store = session_.GetEngine()->GetStore();
  const std::string& verb = args[1];
  if (verb == "keys") {
    if (!Arity(args, 2, 2, "store keys", &answer)) return answer;
    std::vector<std::string> keys = store.Keys();
    // Sorted so that the answer does not depend on the order in which the store hands its keys
    // out, and two runs can be compared.
    std::sort(keys.begin(), keys.end());
    return {{"ok", true}, {"keys", keys}};
  }
  if (verb == "digest") {
    if (!Arity(args, 2, 2, "store digest", &answer)) return answer;
    return {{"ok", true}, {"digest", store.DigestText()}, {"size", store.Size()}};
  }
  static const std::vector<std::string> kTypes = {"int", "float", "string", "double", "bool"};
  if ((verb != "get" && verb != "set") || args.size() < 4 ||
      std::find(kTypes.begin(), kTypes.end(), args[3]) == kTypes.end())
    return Fail("usage: store get KEY int|float|string|double|bool | store set KEY TYPE VALUE");
  const std::string& key = args[2];
  const std::string& type = args[3];
  if (verb == "get") {
    if (args.size() != 4) return Fail("usage: store get KEY TYPE");
    // The value starts as null and stays so for an absent key or one kept as another type; both
    // are still answered with ok, so a script has to look at the value.
    answer = {{"ok", true}, {"key", key}, {"value", nullptr}};
    const keel::Store::Value* v = store.Find(key);
    if (!v) return answer;
    if (type == "int" || type == "bool") {
      // get_if asks for the kept type and converts nothing: an int read of a float leaves null,
      // and a bool is true for exactly 1.
      if (const auto* i = std::get_if<std::int32_t>(v))
        answer["value"] = type == "bool" ? keel::Json(*i == 1) : keel::Json(*i);
    } else if (type == "float") {
      if (const auto* f = std::get_if<float>(v)) answer["value"] = *f;
    } else if (const auto* s = std::get_if<std::string>(v)) {
      // A double is parsed from its text. Text that is no number goes out under "text" instead,
      // with "value" left null, so the caller sees what is really there.
      double d = 0;
      if (type == "string")
        answer["value"] = *s;
      else if (GameDataManager::ParseDouble(*s, &d))
        answer["value"] = d;
      else
        answer["text"] = *s;
    }
    return answer;
  }
  if (args.size() != 5) return Fail("usage: store set KEY TYPE VALUE");
  // Quotes can bring an empty key this far, and getline splits at newlines only, so a NUL in the
  // script can arrive here too.
  if (key.empty() || key.find('\0') != std::string::npos)
    return Fail("a key must be a text without NUL characters");
  std::string problem;
  if (!StoreValue(store, key, type, args[4], &problem)) return Fail(problem);
  // A script writes between frames: the value is on disk before the answer says so.
  if (!store.Flush())
    return Fail(
        "the save could not be written" +
        (store.ProblemDetail().empty() ? std::string() : " (" + store.ProblemDetail() + ")") +
        "; the value is kept for this run only");
  return {{"ok", true}, {"key", key}, {"saved", store.IsOpen()}};
}

keel::Json ScriptEngine::LogCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 1, 1, "log", &answer)) return answer;
  keel::Json lines = keel::Json::array();
  for (const keel::LogLine& line : keel::Log::Since(logSerial_))
    lines.push_back({{"level", keel::Log::LevelName(line.level)}, {"text", line.text}});
  // Moves the mark past what has been answered, so the next log command begins with the lines
  // written after this one.
  logSerial_ = keel::Log::LastSerial();
  return {{"ok", true}, {"lines", lines}};
}

keel::Json ScriptEngine::UICommand(const Args& args) {
  keel::Json answer;
  if (!RequireRunning(&answer)) return answer;
  keel::Engine& engine = *session_.GetEngine();
  // The script's presses reach the game as a window's do, through the session.
  Driver driver{[this] { frameRunner_(frameSeconds_); },
                [this](keel::Vec2 at, bool down) { session_.Pointer(at, down, false); }};
  const std::string& cmd = args[0];
  if (cmd == "ui") {
    // ui only looks: it returns before the driver is put to use, so it costs no frame and sends no
    // press.
    if (args.size() > 2) return Fail("usage: ui [PANEL]");
    return DescribeUI(engine, args.size() == 2 ? args[1] : "");
  }
  // Taken out before the count below, since press has two arguments and tests them itself.
  if (cmd == "press") return PressAt(engine, args, driver);
  if (args.size() != 2) return Fail("usage: " + cmd + (cmd == "tap" ? " NAME" : " PATH"));
  if (cmd == "tap") return TapObject(engine, args[1], driver);
  // The click scrolls its list first, a change a recording keeps as the script line that
  // makes it.
  if (keel::GameObject* widget = FindWidget(engine, args[1]); widget && InScrollList(widget))
    session_.NoteScriptChange("scroll \"" + args[1] + "\"");
  // Runs after the scroll has been noted, so the recording holds the scroll ahead of the press and
  // a replay has the list in place when the pointer comes down.
  return ClickWidget(engine, args[1], driver);
}

namespace {
// The children of parent named name, in order (list rows share their template's name).
std::vector<keel::GameObject*> Namesakes(keel::GameObject* parent, const std::string& name) {
  std::vector<keel::GameObject*> found;
  for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
    keel::GameObject* child = parent->GetChild(i);
    // Destroyed children are passed over, so the places count live ones only. PathPart and
    // FindBelow both number through this function, which is what lets a path printed by ui lead
    // back to its widget.
    if (child->Name() == name && !child->IsDestroyed()) found.push_back(child);
  }
  return found;
}

// Follows a path below from; a part "Row[2]" is the third child named "Row".
keel::GameObject* FindBelow(keel::GameObject* from, const std::string& path) {
  keel::GameObject* node = from;
  std::size_t start = 0;
  // With <=, a path that ends in a slash still gets its last, empty part looked up, so "Row/" does
  // not pass for "Row" but asks for a child with an empty name.
  while (node && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    std::size_t index = 0;
    // For "Row[2]" the bracket is found at 3, the digits run from 4 up to the closing bracket, and
    // the name is cut back to "Row".
    if (std::size_t open = part.rfind('['); open != std::string::npos && part.back() == ']') {
      // Decimal digits only: "1e30" or an index past any size names no widget.
      const char* first = part.data() + open + 1;
      const char* last = part.data() + part.size() - 1;
      auto [end, problem] = std::from_chars(first, last, index);
      // Refuses "Row[]" for having no digits, "Row[2x]" for stopping short of the bracket, and a
      // number too large for the index by its error code.
      if (first == last || problem != std::errc() || end != last) return nullptr;
      part = part.substr(0, open);
    }
    std::vector<keel::GameObject*> matches = Namesakes(node, part);
    // Without brackets the index is 0, so a plain name means the first of its namesakes. An index
    // past the last one gives null, which ends the loop and the search.
    node = index < matches.size() ? matches[index] : nullptr;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return node == from ? nullptr : node;
}
}  // namespace

// Tries the first part of the path as a panel's name and otherwise follows the whole path below
// the interface's root. A panel thus wins over a root child of the same name, and once it is found
// there is no falling back to the root when the rest of the path leads nowhere.
keel::GameObject* ScriptEngine::FindWidget(keel::Engine& engine, const std::string& path) {
  keel::UISystem& ui = engine.GetUI();
  std::size_t slash = path.find('/');
  std::string panelName = path.substr(0, slash);
  if (keel::UIPanel* panel = ui.Panels().FindByName(panelName)) {
    if (slash == std::string::npos) return panel->GetGameObject();
    return FindBelow(panel->GetGameObject(), path.substr(slash + 1));
  }
  return FindBelow(ui.Root(), path);
}

namespace {
// Climbs to the nearest enabled handler, so the path of a label inside a button stands for the
// button that takes its presses.
keel::PointerHandler* OwnHandler(keel::GameObject* widget) {
  for (keel::GameObject* o = widget; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* h = dynamic_cast<keel::PointerHandler*>(c.get()); h && c->Enabled()) return h;
  return nullptr;
}

// Gives the press and the release a frame of their own, because the game looks at the pointer
// frame by frame and would miss a press undone before the next one. Any click, tap or press
// therefore lets two frames of time pass. Without a pointer function in the driver the position
// goes straight to the engine's input.
void PressAndRelease(keel::Engine& engine, keel::Vec2 at, const ScriptEngine::Driver& driver) {
  for (bool down : {true, false}) {
    if (driver.pointer)
      driver.pointer(at, down);
    else
      engine.GetInput().SetPointer(at, down);
    driver.frame();
  }
}

// An object's name in a path: with its place among same-named siblings when it has any.
std::string PathPart(keel::GameObject* object) {
  keel::GameObject* parent = object->Parent();
  if (!parent) return object->Name();
  std::vector<keel::GameObject*> matches = Namesakes(parent, object->Name());
  // A place is added only where it is needed: the third of several "Row" siblings becomes
  // "Row[2]", while a lone "Title" keeps its bare name.
  if (matches.size() < 2) return object->Name();
  auto at = std::find(matches.begin(), matches.end(), object) - matches.begin();
  return object->Name() + "[" + std::to_string(at) + "]";
}

// Builds the path from the object upward and leaves top's own name out, so the result starts right
// below top, as FindBelow takes it.
std::string PathBelow(keel::GameObject* object, keel::GameObject* top) {
  std::string path = PathPart(object);
  for (keel::GameObject* o = object->Parent(); o && o != top; o = o->Parent())
    path = PathPart(o) + "/" + path;
  return path;
}

}  // namespace

// A widget in a scrolled list is scrolled into view first, as a player would drag to it.
void ScriptEngine::ScrollToward(keel::GameObject* widget) {
  // Goes on past the first list found: with one list inside another the inner one scrolls first,
  // then the outer one.
  for (keel::GameObject* o = widget->Parent(); o; o = o->Parent())
    if (auto* list = o->GetComponent<keel::ScrollRect>()) list->ScrollIntoView(widget);
}

// Scrolls without running a frame. UICommand notes this very command, with the path in quotes, for
// a click inside a list, so its form is also what recordings hold.
keel::Json ScriptEngine::ScrollCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 2, 2, "scroll PATH", &answer) || !RequireRunning(&answer)) return answer;
  keel::GameObject* widget = FindWidget(*session_.GetEngine(), args[1]);
  if (!widget) return Fail("no widget " + args[1]);
  ScrollToward(widget);
  return {{"ok", true}};
}

keel::Json ScriptEngine::ClickWidget(keel::Engine& engine, const std::string& path,
                                     const Driver& driver) {
  keel::UISystem& ui = engine.GetUI();
  keel::GameObject* widget = FindWidget(engine, path);
  if (!widget) return Fail("no widget " + path);
  if (!widget->ActiveInHierarchy()) return Fail("widget " + path + " is hidden");
  // Has to come before the rectangle is measured: scrolling moves the widget, and a centre taken
  // earlier would point at its old place.
  ScrollToward(widget);
  keel::ScreenRect rect = ui.ScreenRectOf(widget);
  keel::Vec2 centre = rect.Center();
  // Two handlers are compared: the one the widget belongs to, and below the one a press at its
  // centre would really reach. The click counts as good only if they are the same and it accepts
  // the pointer.
  keel::PointerHandler* own = OwnHandler(widget);
  keel::GameObject* hitObject = nullptr;
  keel::PointerHandler* hit = ui.HandlerAt(centre, &hitObject);
  keel::GameObject* top = ui.RaycastTop(centre);
  keel::Json answer = {{"x", centre.x}, {"y", centre.y}};
  std::string problem;
  if (!own)
    problem = "widget " + path + " does not take presses";
  else if (hit != own)
    problem = "widget " + path + " is covered by " + (top ? top->Name() : std::string("nothing"));
  else if (!own->AcceptsPointer())
    problem = "widget " + path + " is not interactable";
  // The press is sent even when a problem is known, so a failed click has still let two frames
  // pass and may have pressed whatever covers the widget. The verdict is reached beforehand,
  // because the press can close or change what it was about.
  PressAndRelease(engine, centre, driver);
  if (!problem.empty()) {
    answer["ok"] = false;
    answer["error"] = problem;
    return answer;
  }
  answer["ok"] = true;
  return answer;
}

keel::Json ScriptEngine::PressAt(keel::Engine& engine, const Args& args, const Driver& driver) {
  // Parsed only with exactly two coordinates; otherwise both stay empty and the test below answers
  // with the usage.
  std::optional<double> x = args.size() == 3 ? ToNumber(args[1]) : std::nullopt;
  std::optional<double> y = args.size() == 3 ? ToNumber(args[2]) : std::nullopt;
  keel::Vec2 size = engine.ScreenSize();
  // The edges count as on the screen, so 0 and the full width or height are accepted.
  if (!x || !y || *x < 0 || *y < 0 || *x > size.x || *y > size.y)
    return Fail("usage: press X Y (a point on the screen, 0 to its width and height)");
  keel::Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
  // What the press lands on, named before the press may close it.
  keel::GameObject* top = engine.GetUI().RaycastTop(at);
  std::string under = top ? top->Name() : std::string();
  PressAndRelease(engine, at, driver);
  return {{"ok", true}, {"x", at.x}, {"y", at.y}, {"top", under}};
}

keel::Json ScriptEngine::DescribeUI(keel::Engine& engine, const std::string& panelName) {
  keel::UISystem& ui = engine.GetUI();
  // Without a name the answer is the list of open panels, hidden ones included, with "shown"
  // telling the two apart.
  if (panelName.empty()) {
    keel::Json panels = keel::Json::array();
    for (keel::UIPanel* p : ui.Panels().OpenPanels())
      panels.push_back({{"name", p->PanelName()},
                        {"level", keel::UILevelName(p->Level())},
                        {"shown", p->GetGameObject()->ActiveSelf()}});
    return {{"ok", true}, {"panels", panels}};
  }
  keel::UIPanel* panel = ui.Panels().FindByName(panelName);
  // A part of the interface that is no panel (the developer overlay) is named under its root.
  keel::GameObject* top = panel ? panel->GetGameObject() : FindBelow(ui.Root(), panelName);
  if (!top) return Fail("no open panel " + panelName);
  keel::Json widgets = keel::Json::array();
  // A std::function, because the lambda calls itself by name for the children, which an auto
  // variable could not do in its own initializer.
  std::function<void(keel::GameObject*)> walk = [&](keel::GameObject* o) {
    // A hidden object ends its branch: nothing below it is on the screen, so its children are not
    // visited either.
    if (!o->ActiveSelf()) return;
    keel::Json w;
    if (auto* t = o->GetComponent<keel::Text>(); t && t->Enabled()) w["text"] = t->PlainText();
    if (auto* i = o->GetComponent<keel::Image>(); i && i->Enabled()) {
      w["sprite"] = i->SpriteName();
      // What the player's sprite theme draws in its place (colour-blind-safe states).
      const keel::Sprite* drawn = ui.Themed(i->GetSprite());
      if (drawn && drawn != i->GetSprite()) w["drawn"] = drawn->name;
      // The signs drawn on it (a tick, a cross, "NEW"): a state told by more than its colour.
      if (std::string marks = drawn ? drawn->Marks() : ""; !marks.empty()) w["mark"] = marks;
      if (i->fillMethod != keel::FillMethod::None) w["fill"] = i->FillAmount();
    }
    if (auto* s = o->GetComponent<keel::Selectable>()) w["interactable"] = s->IsInteractable();
    // Objects with nothing to tell, such as plain containers, are left out along with top itself,
    // but the walk still goes on to their children.
    if (!w.empty() && o != top) {
      w["name"] = PathBelow(o, top);
      // Where the widget's pivot is on the screen (a pointing finger's tip).
      keel::Vec2 at = ui.LocalToScreenPoint(o, {0, 0});
      // Rounded to a tenth of a pixel: 123.456 becomes 1234.56, then 1235, then 123.5.
      w["x"] = std::round(at.x * 10) / 10;
      w["y"] = std::round(at.y * 10) / 10;
      widgets.push_back(w);
    }
    for (std::size_t i = 0; i < o->ChildCount(); ++i) walk(o->GetChild(i));
  };
  if (top->ActiveSelf()) walk(top);
  return {{"ok", true},
          {"panel", panelName},
          {"level", panel ? keel::UILevelName(panel->Level()) : "none"},
          {"shown", top->ActiveSelf()},
          {"widgets", widgets}};
}

namespace {
// The class name of a component without its namespace ("WoodCollect", "NavMover").
std::string ClassName(const keel::Component& c) {
  // typeid of a reference to a polymorphic object gives its real class, not Component.
  const char* raw = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
  // The demangled buffer comes from malloc, hence std::free as its deleter. If demangling fails,
  // the raw name stands in, so there is a key for the component in any case.
  std::string name = status == 0 && demangled ? demangled.get() : raw;
  if (std::size_t colons = name.rfind("::"); colons != std::string::npos)
    name = name.substr(colons + 2);
  return name;
}

void CountNamed(keel::GameObject* o, const std::string& name, int* count) {
  // A destroyed object is left out together with everything below it. Inactive ones are counted.
  if (o->IsDestroyed()) return;
  if (o->Name() == name) ++*count;
  for (std::size_t i = 0; i < o->ChildCount(); ++i) CountNamed(o->GetChild(i), name, count);
}

// Where a tap should aim to reach an object: the middle of the ground face of its first tap
// box (no other site's box stands in front of it in the camera's view), else its position.
keel::Vec3 TapPoint(keel::GameObject* object) {
  // Works in the object's own space and then through its transform, so turning and scaling are
  // taken into account. A box with its centre at height 1 and a height of 2 gives 1 - 2/2 = 0, the
  // ground.
  if (auto* box = object->GetComponent<keel::BoxCollider>())
    return object->GetTransform().TransformPoint(box->center - keel::Vec3{0, box->size.y / 2, 0});
  return object->GetTransform().Position();
}
}  // namespace

keel::Json ScriptEngine::BackCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 1, 1, "back", &answer) || !RequireRunning(&answer)) return answer;
  bool acted = session_.Key(SessionKey::Back);
  // One frame passes before the answer, so what the key set going has had its first frame when the
  // next command looks.
  frameRunner_(frameSeconds_);
  return {{"ok", true}, {"acted", acted}};
}

keel::Json ScriptEngine::TypeCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 2, 2, "type TEXT (into the text field clicked last)", &answer) ||
      !RequireRunning(&answer))
    return answer;
  // Asked for first, since without a focused field the text would have nowhere to go; the field is
  // also needed for the answer.
  keel::InputField* field = session_.GetEngine()->GetUI().FocusedField();
  if (!field) return Fail("no text field has the focus (click one first)");
  session_.Text(args[1]);
  // Answers with what the field holds after the typing, which need not be the text that was sent.
  return {{"ok", true}, {"text", field->GetText()}};
}

keel::Json ScriptEngine::FindCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 2, 2, "find NAME", &answer) || !RequireRunning(&answer)) return answer;
  return FindObject(*session_.GetEngine(), args[1]);
}

// Points the main camera at an object from the camera's own height and angle, as a player's
// drag would (the pan bounds do not apply), optionally with a view size.
keel::Json ScriptEngine::CameraCommand(const Args& args) {
  keel::Json answer;
  if (!Arity(args, 2, 3, "camera NAME [VIEWSIZE]", &answer) || !RequireRunning(&answer))
    return answer;
  keel::Engine& engine = *session_.GetEngine();
  keel::GameObject* object = engine.GetScene().FindIncludingInactive(args[1]);
  if (!object) return Fail("no scene object " + args[1]);
  keel::Camera* camera = keel::Camera::Main(engine.GetScene());
  if (!camera) return Fail("the scene has no main camera");
  // The present view size is kept unless a third argument gives another.
  double size = camera->orthographicSize;
  if (args.size() == 3) {
    std::optional<double> given = ToNumber(args[2]);
    if (!given || *given < 1 || *given > 500)
      return Fail("usage: camera NAME [VIEWSIZE] (1 to 500)");
    size = *given;
  }
  keel::Transform& t = camera->GetTransform();
  keel::Vec3 forward = t.Forward(), target = object->GetTransform().Position();
  // The camera's height above the target, which the move keeps.
  float height = t.Position().y - target.y;
  // The division below needs a clear downward look: near the horizontal, forward.y comes close to
  // 0 and would throw the camera far away, and an upward look would turn the step around.
  if (forward.y > -0.05f) return Fail("the main camera does not look down");
  // Steps back from the target along the view line until the old height is reached. With a height
  // of 10 and forward.y of -0.5 that is 20 units, which raises the camera by 20 * 0.5 = 10 and
  // puts the target in the middle of the view.
  t.SetPosition(target - forward * (height / -forward.y));
  camera->orthographicSize = static_cast<float>(size);
  keel::Vec3 p = t.Position();
  return {{"ok", true}, {"position", {p.x, p.y, p.z}}, {"viewSize", camera->orthographicSize}};
}

keel::Json ScriptEngine::FindObject(keel::Engine& engine, const std::string& name) {
  keel::GameObject* object = engine.GetScene().FindIncludingInactive(name);
  if (!object) return Fail("no scene object " + name);
  // The facts below are those of a single object; the count lets a script notice that others share
  // its name.
  int count = 0;
  for (const auto& root : engine.GetScene().Roots()) CountNamed(root.get(), name, &count);
  keel::Vec3 p = object->GetTransform().Position();
  keel::Json components = keel::Json::object();
  for (const auto& c : object->Components()) {
    // A destroyed component may still be in the list, and its facts would describe something
    // already gone.
    if (c->IsDestroyed()) continue;
    keel::Json facts = keel::Json::object();
    c->Facts(facts);
    components[ClassName(*c)] = facts;
  }
  return {{"ok", true},
          {"name", name},
          {"count", count},
          {"active", object->ActiveInHierarchy()},
          {"activeSelf", object->ActiveSelf()},
          {"position", {p.x, p.y, p.z}},
          {"components", components}};
}

keel::Json ScriptEngine::TapObject(keel::Engine& engine, const std::string& name,
                                   const Driver& driver) {
  // Only an active object can be tapped, unlike in find and camera, which take inactive ones too.
  keel::GameObject* object = engine.GetScene().Find(name);
  if (!object) return Fail("no active scene object " + name);
  keel::Camera* camera = keel::Camera::Main(engine.GetScene());
  if (!camera) return Fail("the scene has no main camera");
  keel::Vec3 screen = camera->WorldToScreenPoint(TapPoint(object));
  keel::Vec2 size = engine.ScreenSize();
  // The depth is tested as well, because a point behind the camera can still have x and y within
  // the screen.
  if (screen.z <= 0 || screen.x < 0 || screen.y < 0 || screen.x > size.x || screen.y > size.y)
    return Fail(name + " is off screen");
  PressAndRelease(engine, {screen.x, screen.y}, driver);
  keel::Json answer = {
      {"ok", true}, {"x", screen.x}, {"y", screen.y}, {"overUI", engine.GetUI().IsPointerOverUI()}};
  // What the site taps made of it: the tap area under the press, and whether a site opens.
  if (auto* taps = engine.GetScene().FindComponent<BuildingManage>(true)) {
    // These two keys appear only when the scene has a BuildingManage, and they are read after the
    // press has run its frames.
    answer["hit"] = taps->hitname;
    answer["opening"] = taps->isopen;
  }
  return answer;
}

int ScriptEngine::Run(std::istream& in, std::ostream& out) {
  int failures = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::optional<keel::Json> answer = Execute(line);
    // Blank lines and comments print nothing, so answers are to be matched to commands in order,
    // not by line number.
    if (!answer) continue;
    // Reads "ok" as a bool and throws when it is missing or of another type, so any command put
    // into the table has to set it, as Fail does for refusals.
    if (!(*answer)["ok"].get<bool>()) ++failures;
    // Flushed line by line, so a program that drives the script through pipes can read one answer
    // before it sends the next command.
    out << Dump(*answer) << '\n' << std::flush;
  }
  return failures;
}

// What a checker needs to find things in a screenshot: the main camera (to project scene
// points), the open panels, and the drawn texts and fills with their screen rectangles (pixels
// from the bottom-left corner).
void ScriptEngine::DescribeFrame(keel::Engine& engine, keel::Json& answer) {
  // Without a main camera the "camera" key is left out, and a reader has to allow for that.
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
    // Climbs to the nearest panel, starting with the object itself.
    for (; object; object = object->Parent())
      if (auto* panel = object->GetComponent<keel::UIPanel>()) return panel->PanelName();
    return "";
  };
  for (const keel::UIDrawItem& item : ui.DrawList()) {
    keel::Json rect = {item.rect.xMin, item.rect.yMin, item.rect.xMax, item.rect.yMax};
    // Texts and fills are tested apart from each other, so an item that carries both goes into
    // both lists under the same rectangle. Empty texts are passed over, as there is nothing of
    // them to find in the picture.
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
  // Set even when empty, so a reader finds these three lists in any answer.
  answer["panels"] = panels;
  answer["texts"] = texts;
  answer["fills"] = fills;
}

}  // namespace Oxbeam
