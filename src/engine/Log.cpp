// The log's ring buffer and its standard-error sink.
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace keel {
namespace {

struct LogState {
  std::deque<LogLine> lines;
  std::size_t capacity = 4096;
  std::size_t serial = 0;
  bool echo = true;
  std::shared_ptr<spdlog::logger> sink;

  LogState() {
    sink = spdlog::stderr_color_st("keel");
    sink->set_pattern("[%l] %v");
    sink->set_level(spdlog::level::trace);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  s.lines.push_back({level, std::string(text), ++s.serial});
  while (s.lines.size() > s.capacity) s.lines.pop_front();
  if (!s.echo) return;
  switch (level) {
    case LogLevel::Info:
      s.sink->info("{}", text);
      break;
    case LogLevel::Warning:
      s.sink->warn("{}", text);
      break;
    case LogLevel::Error:
      s.sink->error("{}", text);
      break;
  }
}

std::vector<LogLine> Log::Lines() {
  return {State().lines.begin(), State().lines.end()};
}

std::vector<LogLine> Log::Since(std::size_t serial) {
  std::vector<LogLine> out;
  for (const LogLine& line : State().lines)
    if (line.serial > serial) out.push_back(line);
  return out;
}

std::size_t Log::LastSerial() {
  return State().serial;
}

std::size_t Log::Count(LogLevel level, std::string_view text) {
  const auto& lines = State().lines;
  return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) {
    return l.level == level && l.text == text;
  }));
}

bool Log::Contains(LogLevel level, std::string_view text) {
  return Count(level, text) > 0;
}

void Log::Clear() {
  State().lines.clear();
}
void Log::SetEcho(bool echo) {
  State().echo = echo;
}
void Log::SetCapacity(std::size_t lines) {
  State().capacity = std::max<std::size_t>(lines, 1);
}

const char* Log::LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

}  // namespace keel
