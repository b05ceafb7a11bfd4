// What the front-end does with files for the player: it reads the file the player names (a save
// to import), says where files for the player go (exported saves), and writes a problem report.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Oxbeam {

class HostFiles {
 public:
  virtual ~HostFiles() = default;
  // The bytes of a file the player named, at most maxBytes; nothing when it is missing,
  // unreadable or larger.
  virtual std::optional<std::string> ReadPlayerFile(const std::filesystem::path& file,
                                                    std::size_t maxBytes) = 0;
  // The folder for files the player takes away (an empty path: the save's folder).
  virtual std::filesystem::path PlayerFolder() = 0;
  // Writes a problem report and says where; nothing (with the reason) where the front-end
  // cannot.
  virtual std::optional<std::filesystem::path> WriteProblemReport(std::string* why) = 0;
  // The data is cleared: the recordings of the player's sessions and the problem reports go
  // with the save, so nothing of the cleared game stays behind.
  virtual void DeleteRecords() = 0;
  // Where the front-end has a file chooser of its own (the page), it opens it for a save to
  // import and says true; the chosen file arrives as a file dropped on the window.
  virtual bool ChooseImport() = 0;
};

// Without a front-end's: files are read as they are, and no report can be written.
class PlainHostFiles : public HostFiles {
 public:
  std::optional<std::string> ReadPlayerFile(const std::filesystem::path& file,
                                            std::size_t maxBytes) override;
  std::filesystem::path PlayerFolder() override { return {}; }
  std::optional<std::filesystem::path> WriteProblemReport(std::string* why) override {
    *why = "this program writes no problem reports";
    return std::nullopt;
  }
  void DeleteRecords() override {}
  bool ChooseImport() override { return false; }
};

}  // namespace Oxbeam
