// Script commands: time (run, clock), the app's life (background, foreground, quit, launch),
// the save (store) and the log.
#include "ScriptEngine.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "GameSession.h"
#include "core/GameDataManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"

namespace Oxbeam {
namespace {
std::optional<double> ToNumber(const std::string& text) {
  double value = 0;
  if (!GameDataManager::ParseDouble(text, &value) || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string Dump(const keel::Json& j) {
  return j.dump(-1, ' ', false, keel::Json::error_handler_t::replace);
}
}  // namespace

ScriptEngine::ScriptEngine(GameSession& session, FakeClock* clock, double frameSeconds)
    : session_(session), clock_(clock), frameSeconds_(frameSeconds) {
  // A frame sees the wall clock as it stood when the frame began; then its time passes.
  frameRunner_ = [this](double seconds) {
    if (session_.Running()) session_.GetEngine()->Tick(seconds);
    if (clock_) clock_->Advance(seconds);
  };
  logSerial_ = keel::Log::LastSerial();
}

keel::Json ScriptEngine::Fail(const std::string& error) {
  return {{"ok", false}, {"error", error}};
}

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
      inQuotes = hasToken = true;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (hasToken) args.push_back(std::move(current));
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

bool ScriptEngine::RequireRunning(keel::Json* answer) const {
  if (session_.Running()) return true;
  *answer = Fail("the app is not running (use launch)");
  return false;
}

std::optional<keel::Json> ScriptEngine::Execute(const std::string& line) {
  std::string error;
  std::optional<Args> parsed = Tokenize(line, &error);
  if (!parsed) return Fail("malformed line: " + error);
  const Args& args = *parsed;
  if (args.empty() || args[0][0] == '#') return std::nullopt;
  const std::string& cmd = args[0];
  keel::Json answer;
  if (cmd == "run") {
    answer = Run(args);
  } else if (cmd == "clock") {
    answer = Clock(args);
  } else if (cmd == "background" || cmd == "foreground") {
    if (args.size() != 1)
      answer = Fail("usage: " + cmd);
    else if (RequireRunning(&answer)) {
      session_.GetEngine()->SetPaused(cmd == "background");
      answer = {{"ok", true}};
    }
  } else if (cmd == "quit") {
    if (RequireRunning(&answer)) {
      session_.Quit();
      answer = {{"ok", true}};
    }
  } else if (cmd == "launch") {
    if (session_.Running())
      answer = Fail("the app is already running (quit first)");
    else if (session_.Launch())
      answer = {{"ok", true}, {"launch", session_.Launches()}};
    else
      answer = Fail("launch failed");
  } else if (cmd == "store") {
    answer = StoreCommand(args);
  } else if (cmd == "log") {
    answer = LogCommand();
  } else if (auto it = commands_.find(cmd); it != commands_.end()) {
    answer = it->second(args);
  } else {
    answer = Fail("unknown command: " + cmd);
  }
  if (!answer.contains("cmd")) answer["cmd"] = cmd;
  return answer;
}

keel::Json ScriptEngine::Run(const Args& args) {
  std::optional<double> seconds = args.size() == 2 ? ToNumber(args[1]) : std::nullopt;
  if (!seconds || *seconds < 0) return Fail("usage: run SECONDS");
  keel::Json answer;
  if (!RequireRunning(&answer)) return answer;
  long long frames = std::llround(*seconds / frameSeconds_);
  for (long long i = 0; i < frames && session_.Running(); ++i) frameRunner_(frameSeconds_);
  keel::Engine* engine = session_.GetEngine();
  return {{"ok", true},
          {"frames", frames},
          {"time", engine ? engine->GetTime().time : 0.0},
          {"now", clock_ ? Clock::Format(clock_->Now()) : ""}};
}

keel::Json ScriptEngine::Clock(const Args& args) {
  if (!clock_) return Fail("the wall clock is real here");
  if (args.size() < 2) return Fail("usage: clock +SECONDS | clock \"YYYY-MM-DD HH:MM:SS\"");
  if (args.size() == 2 && (args[1][0] == '+' || args[1][0] == '-')) {
    std::optional<double> seconds = ToNumber(args[1]);
    if (!seconds) return Fail("not a number of seconds: " + args[1]);
    clock_->Advance(*seconds);
  } else {
    std::string text = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
    std::optional<LocalDateTime> t = Clock::Parse(text);
    if (!t) return Fail("not a local time: " + text);
    clock_->Set(*t);
  }
  return {{"ok", true}, {"now", Clock::Format(clock_->Now())}};
}

keel::Json ScriptEngine::StoreCommand(const Args& args) {
  keel::Json answer;
  if (args.size() < 2)
    return Fail("usage: store get KEY TYPE | store set KEY TYPE VALUE | store keys");
  if (!RequireRunning(&answer)) return answer;
  keel::Store& store = session_.GetEngine()->GetStore();
  const std::string& verb = args[1];
  if (verb == "keys") {
    std::vector<std::string> keys = store.Keys();
    std::sort(keys.begin(), keys.end());
    return {{"ok", true}, {"keys", keys}};
  }
  static const std::vector<std::string> kTypes = {"int", "float", "string", "double", "bool"};
  if ((verb != "get" && verb != "set") || args.size() < 4 ||
      std::find(kTypes.begin(), kTypes.end(), args[3]) == kTypes.end())
    return Fail("usage: store get KEY int|float|string|double|bool | store set KEY TYPE VALUE");
  const std::string& key = args[2];
  const std::string& type = args[3];
  if (verb == "get") {
    if (args.size() != 4) return Fail("usage: store get KEY TYPE");
    answer = {{"ok", true}, {"key", key}, {"value", nullptr}};
    const keel::Store::Value* v = store.Find(key);
    if (!v) return answer;
    if (type == "int" || type == "bool") {
      if (const auto* i = std::get_if<std::int32_t>(v))
        answer["value"] = type == "bool" ? keel::Json(*i == 1) : keel::Json(*i);
    } else if (type == "float") {
      if (const auto* f = std::get_if<float>(v)) answer["value"] = *f;
    } else if (const auto* s = std::get_if<std::string>(v)) {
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
  const std::string& text = args[4];
  if (type == "string") {
    store.SetString(key, text);
  } else if (type == "bool") {
    if (text != "true" && text != "false" && text != "1" && text != "0")
      return Fail("not a bool: " + text);
    store.SetInt(key, text == "true" || text == "1" ? 1 : 0);
  } else {
    std::optional<double> value = ToNumber(text);
    if (!value) return Fail("not a number: " + text);
    if (type == "int")
      store.SetInt(key, static_cast<std::int32_t>(*value));
    else if (type == "float")
      store.SetFloat(key, static_cast<float>(*value));
    else
      store.SetString(key, GameDataManager::FormatDouble(*value));
  }
  return {{"ok", true}, {"key", key}};
}

keel::Json ScriptEngine::LogCommand() {
  keel::Json lines = keel::Json::array();
  for (const keel::LogLine& line : keel::Log::Since(logSerial_))
    lines.push_back({{"level", keel::Log::LevelName(line.level)}, {"text", line.text}});
  logSerial_ = keel::Log::LastSerial();
  return {{"ok", true}, {"lines", lines}};
}

int ScriptEngine::Run(std::istream& in, std::ostream& out) {
  int failures = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::optional<keel::Json> answer = Execute(line);
    if (!answer) continue;
    if (!(*answer)["ok"].get<bool>()) ++failures;
    out << Dump(*answer) << '\n' << std::flush;
  }
  return failures;
}

}  // namespace Oxbeam
