// The engine's log: three levels, written to standard error and kept in a ring buffer.
#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace keel {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  std::size_t serial;  // running number, so readers can ask for what came after a line
};

class Log {
 public:
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Lines still in the ring buffer, oldest first.
  static std::vector<LogLine> Lines();
  // Lines written after the line with the given serial (0: everything kept).
  static std::vector<LogLine> Since(std::size_t serial);
  static std::size_t LastSerial();
  // True when a kept line of that level has exactly this text.
  static bool Contains(LogLevel level, std::string_view text);
  static std::size_t Count(LogLevel level, std::string_view text);
  static void Clear();

  // Standard-error output can be silenced (the ring buffer always records).
  static void SetEcho(bool echo);
  // Also writes every line, with its time, to a file (the desktop keeps its log in the save
  // folder). Earlier runs' files move up: "oxbeam.log" becomes "oxbeam.1.log" and so on, and
  // `keep` runs are kept in all.
  static bool OpenFile(const std::filesystem::path& file, int keep, std::string* error);
  static void CloseFile();
  // The file the log is written to (empty when none is open).
  static std::filesystem::path FilePath();
  static void SetCapacity(std::size_t lines);
  static const char* LevelName(LogLevel level);
};

}  // namespace keel
