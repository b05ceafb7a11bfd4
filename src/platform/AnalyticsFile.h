// A JSON-lines file of tracked events: one event a line, appended whole or not at all, so a
// crash never leaves half a line for the next line to run into.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Oxbeam {

class AnalyticsFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  // The file in folder (empty: nothing is written).
  explicit AnalyticsFile(std::filesystem::path folder);

  // Appends {"time": TIME, "name": NAME, "values": [...]} and a line break; false (logged) when
  // the line could not be written whole, in which case the file is as it was.
  bool Append(const std::string& time, const std::string& name,
              const std::vector<std::string>& values);
  const std::filesystem::path& Path() const { return path_; }

 private:
  // Cuts an unfinished last line that an earlier run left behind.
  void DropTornTail(int fd);

  std::filesystem::path path_;
  bool checkedTail_ = false;
};

}  // namespace Oxbeam
