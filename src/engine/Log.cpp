// The log's ring buffer and its standard-error sink.
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "engine/PrivateFiles.h"

namespace keel {
namespace {

// Numbers each log line, keeps it in a bounded list of recent ones, then copies it to the run's
// file if one is open and to standard error unless echo is off. All functions share one state
// object. The readers see only lines still in the list, while serials keep counting when lines are
// dropped or cleared.
struct LogState {
  std::deque<LogLine> lines;
  std::ofstream file;
  std::filesystem::path filePath;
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

// A function-local static is built on the first call, so logging also works during static
// initialisation.
LogState& State() {
  static LogState state;
  return state;
}

// One line with the local time to the millisecond; flushed, so a crash keeps it.
void WriteToFile(std::ofstream& file, LogLevel level, std::string_view text) {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[40];
  // strftime returns the 19 characters it wrote and the milliseconds follow from there, padded to
  // three digits: 7 ms ends in ".007".
  std::size_t n = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::snprintf(stamp + n, sizeof stamp - n, ".%03d", static_cast<int>(ms));
  file << stamp << " [" << Log::LevelName(level) << "] " << text << '\n' << std::flush;
}

// "oxbeam.log" for run 0, "oxbeam.<run>.log" for the runs before.
std::filesystem::path RunFile(const std::filesystem::path& file, int run) {
  if (run == 0) return file;
  std::filesystem::path older = file;
  older.replace_filename(file.stem().string() + "." + std::to_string(run) +
                         file.extension().string());
  return older;
}
}  // namespace

// The old file is closed before anything can fail, so after a false return the log goes on without
// a file.
bool Log::OpenFile(const std::filesystem::path& file, int keep, std::string* error) {
  LogState& s = State();
  s.file.close();
  s.filePath.clear();
  std::error_code ec;
  if (file.has_parent_path()) MakePrivateFolders(file.parent_path());
  // Goes from the oldest down, so each file has moved on before its name is taken. With keep 3,
  // run 1 replaces run 2, then run 0 becomes run 1; with keep 1 nothing moves.
  for (int run = std::max(keep, 1) - 1; run > 0; --run) {
    std::filesystem::path from = RunFile(file, run - 1);
    if (std::filesystem::exists(from, ec)) std::filesystem::rename(from, RunFile(file, run), ec);
  }
  // The player's own file (never through a link), whatever the umask says.
  std::string why;
  std::FILE* made = OpenPrivateFile(file, "w", &why);
  if (!made) {
    if (error) *error = why;
    return false;
  }
  std::fclose(made);
  s.file.open(file, std::ios::out | std::ios::app);
  if (!s.file) {
    if (error) *error = "cannot write " + file.string();
    return false;
  }
  s.filePath = file;
  return true;
}

void Log::CloseFile() {
  State().file.close();
  State().filePath.clear();
}

std::filesystem::path Log::FilePath() {
  return State().file.is_open() ? State().filePath : std::filesystem::path();
}

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  // The serial is raised before it is stored, so the first line has 1 and Since(0) returns
  // everything kept.
  s.lines.push_back({level, std::string(text), ++s.serial});
  while (s.lines.size() > s.capacity) s.lines.pop_front();
  if (s.file.is_open()) WriteToFile(s.file, level, text);
  if (!s.echo) return;
  switch (level) {
    case LogLevel::Info:
      // The text is an argument, not the format, so braces in a message print as they are.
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

// A reader can remember LastSerial and pass it here later; lines pushed out in between are not
// returned.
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

// The serial is left alone, so a serial remembered before clearing still finds the lines written
// after.
void Log::Clear() {
  State().lines.clear();
}
void Log::SetEcho(bool echo) {
  State().echo = echo;
}
void Log::SetCapacity(std::size_t lines) {
  // At least one line is kept. A smaller capacity drops old lines only at the next Write.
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
