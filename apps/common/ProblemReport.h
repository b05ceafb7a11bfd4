// A problem report: one tar file with what a developer needs to play again what the player saw
// (this session's recording and the one before, the log of the last runs, the device facts, the
// game's version) and nothing personal: no user or host name, no home folder; paths are cut to
// the data folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Oxbeam {

class GameSession;

class ProblemReport {
 public:
  // Writes the report in the session's save folder; its path, or nothing with the reason.
  static std::optional<std::filesystem::path> Write(GameSession& session, std::string* why);
  // The report's bytes (what Write puts on file).
  static std::string Build(GameSession& session);
  // Whether file is named as Write names a report.
  static bool IsReport(const std::filesystem::path& file);
  // The recording inside a report (this session's, else the one before); false with why.
  static bool RecordingOf(std::string_view report, std::string* recording, std::string* why);

  // Takes the personal parts out of text: each (found, put) pair is replaced where it stands as
  // a whole word or path part.
  using Replacements = std::vector<std::pair<std::string, std::string>>;
  static std::string Scrub(std::string text, const Replacements& replacements);
  // The data folder, the home folder, the user and the host of this machine, longest first.
  static Replacements PersonalParts(const std::filesystem::path& dataDir);
  // A recording with its typed texts, file names and script lines scrubbed; it plays the same
  // (what was typed reaches only the text fields). The recording unchanged when it cannot be read.
  static std::string ScrubRecording(const std::string& recording, const Replacements& parts);
};

}  // namespace Oxbeam
