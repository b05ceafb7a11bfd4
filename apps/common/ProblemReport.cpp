// The report's parts, gathered from the session and the save folder, scrubbed, archived.
#include "ProblemReport.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "DeviceFacts.h"
#include "GameSession.h"
#include "ReplayFile.h"
#include "ReplayFolder.h"
#include "TarArchive.h"
#include "data/DataManager.h"
#include "data/SaveRules.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/FakeClock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {

// Gathers recordings, logs and device facts into one tar archive in memory and puts it on disk
// under a name made from the game's clock. Build works out the replacement pairs once and uses
// them for each part: plain text goes through Scrub, while a recording is decoded, scrubbed and
// encoded again. Write calls Build and moves the finished bytes into place. RecordingOf is the way
// back, taking a recording out of such an archive for the replay reader.
constexpr std::size_t kLogBytes = 2u << 20;  // of each log, its end
// The current log and four older ones: oxbeam.log, then oxbeam.1.log to oxbeam.4.log.
constexpr int kLogs = 5;
constexpr const char* kReportPrefix = "oxbeam-report-";

// Returns at most the last tail bytes: a 5 MiB log with a tail of 2 MiB is read from 3 MiB on, so
// its first line may be a partial one. A file that cannot be opened gives an empty string, which
// Build takes as nothing to add.
std::string ReadFile(const std::filesystem::path& file, std::size_t tail) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  in.seekg(0, std::ios::end);
  std::streamoff size = in.tellg();
  std::streamoff from =
      size > static_cast<std::streamoff>(tail) ? size - static_cast<std::streamoff>(tail) : 0;
  in.seekg(from);
  std::string bytes(static_cast<std::size_t>(size - from), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

bool WordChar(char c) {
  // The cast matters because isalnum is undefined for a negative char, which bytes of UTF-8 text
  // can be.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

std::string Stamp(double ole) {
  LocalDateTime t = Clock::FromOleDate(ole);
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, static_cast<int>(t.second));
  return text;
}

}  // namespace

std::string ProblemReport::Scrub(std::string text, const Replacements& replacements) {
  for (const auto& [found, put] : replacements) {
    if (found.empty()) continue;
    std::size_t at = 0;
    while ((at = text.find(found, at)) != std::string::npos) {
      // With "ann" to find, "by ann:" matches but "annual" does not, since a word character
      // follows. A pair that begins or ends with a slash brings its own boundary on that side.
      bool startsWord = at == 0 || !WordChar(text[at - 1]) || found.front() == '/';
      std::size_t end = at + found.size();
      bool endsWord = end >= text.size() || !WordChar(text[end]) || found.back() == '/';
      if (startsWord && endsWord) {
        text.replace(at, found.size(), put);
        // Going on behind the inserted text keeps a replacement that contains its own search word
        // from being replaced again without end.
        at += put.size();
      } else {
        at = end;
      }
    }
  }
  return text;
}

ProblemReport::Replacements ProblemReport::PersonalParts(const std::filesystem::path& dataDir) {
  Replacements parts;
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(dataDir, ec);
  // The same folder can be written in several ways in a log or script line, so the resolved,
  // absolute and given spellings each get a pair. One-character paths such as "/" or "." are left
  // out, as they would match far too much.
  for (const std::filesystem::path& p :
       {canonical, std::filesystem::absolute(dataDir, ec), dataDir})
    if (!p.empty() && p.string().size() > 1) parts.emplace_back(p.string(), "<data>");
  if (const char* home = std::getenv("HOME"); home && std::string(home).size() > 1)
    parts.emplace_back(home, "~");
  std::string user;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) user = pw->pw_name;
  if (user.empty())
    if (const char* u = std::getenv("USER")) user = u;
  char host[256] = {};
  // One byte is held back so that the zero-filled array still ends in a zero when the name fills
  // it.
  gethostname(host, sizeof host - 1);
  // A one- or two-letter name would take letters out of every word.
  if (user.size() >= 3) parts.emplace_back(user, "<user>");
  if (std::string(host).size() >= 3) parts.emplace_back(host, "<host>");
  // Order matters to Scrub, which applies the pairs one after another: with the data folder inside
  // the home folder, the home pair would otherwise eat the front of the path and "<data>" would
  // never match.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return parts;
}

std::string ProblemReport::ScrubRecording(const std::string& recording, const Replacements& parts) {
  ReplayReader reader;
  std::string why;
  if (!reader.Parse(recording, &why)) return recording;
  std::vector<ReplayOp> ops;
  for (ReplayOp op; reader.Next(&op);) {
    using K = ReplayOp::Kind;
    // These are the kinds whose text field comes from typing, scripts or file names. The bytes of
    // a File operation stay as they were, so the replay is given the same content.
    if (op.kind == K::Text || op.kind == K::Script || op.kind == K::File || op.kind == K::Drop)
      op.text = Scrub(op.text, parts);
    ops.push_back(std::move(op));
  }
  // Encoding anew is needed because a replaced text changes lengths and checksums; patching the
  // bytes in place would make the reader refuse the file.
  return ReplayWriter::Encode(reader.Header(), ops);
}

std::string ProblemReport::Build(GameSession& session) {
  const std::filesystem::path& dataDir = session.Options().dataDir;
  Replacements parts = PersonalParts(dataDir);
  std::vector<std::pair<std::string, std::string>> contents;
  keel::Json files = keel::Json::array();
  // Keeps the name list in the facts and the archive's contents in step. The list is copied into
  // the facts below, so each part has to be added before that point.
  auto add = [&](std::string name, std::string bytes) {
    files.push_back(name);
    contents.emplace_back(std::move(name), std::move(bytes));
  };
  // This session's recording as far as it has gone, and the one before it.
  std::vector<std::filesystem::path> recordings;
  // The file is read from disk, so operations still waiting in the writer are included only if the
  // caller has flushed the recording first.
  if (session.Recording()) recordings.push_back(session.RecordingPath());
  for (const std::filesystem::path& p : ReplayFolder::Latest(dataDir))
    if (recordings.size() < 2 && (recordings.empty() || p != recordings.front()))
      recordings.push_back(p);
  // Names go by position: when no recording is running, the newest one in the folder becomes
  // "session.oxreplay".
  const char* names[] = {"session.oxreplay", "previous.oxreplay"};
  for (std::size_t i = 0; i < recordings.size(); ++i) {
    std::string bytes = ReadFile(recordings[i], ReplayLimits::kFileBytes);
    if (bytes.empty()) continue;
    add(names[i], ScrubRecording(bytes, parts));
  }
  // The log of this run and the runs before, their ends.
  for (int run = 0; run < kLogs; ++run) {
    std::string name = run == 0 ? "oxbeam.log" : "oxbeam." + std::to_string(run) + ".log";
    std::string text = ReadFile(dataDir / name, kLogBytes);
    if (text.empty()) continue;
    add(name, Scrub(std::move(text), parts));
  }
  // The lines of this run the log keeps in memory (a program without a log file has these).
  std::string lines;
  for (const keel::LogLine& line : keel::Log::Lines())
    lines += std::string("[") + keel::Log::LevelName(line.level) + "] " + line.text + "\n";
  add("log-lines.txt", Scrub(std::move(lines), parts));
  // Null once the app has quit; the screen is then null and the key count 0.
  keel::Engine* engine = session.GetEngine();
  keel::Json facts = {
      {"game", OXBEAM_VERSION},
      {"contentRevision", SaveRules::kContentRevision},
      {"contentVersion", DataManager::Exists() ? DataManager::Instance()->ContentVersion() : ""},
      {"frontEnd", session.Options().frontEnd},
      {"created", Clock::Format(session.GetClock().Now())},
      {"device", DescribeDevice(Platform::GetDevice())},
      {"screen",
       engine ? keel::Json{engine->ScreenSize().x, engine->ScreenSize().y} : keel::Json(nullptr)},
      {"framesThisSession", session.FramesRun()},
      {"saveKeys", engine ? engine->GetStore().Size() : 0},
      {"files", files}};
  // Bytes that are not valid UTF-8 are replaced instead of making dump throw. Scrubbing the
  // finished text reaches the strings of every field at once.
  std::string report =
      Scrub(facts.dump(2, ' ', false, keel::Json::error_handler_t::replace), parts);
  TarArchive tar;
  tar.Add("report.json", report + "\n");
  for (auto& [name, bytes] : contents) tar.Add(name, std::move(bytes));
  return tar.Bytes();
}

std::optional<std::filesystem::path> ProblemReport::Write(GameSession& session, std::string* why) {
  const SessionOptions& options = session.Options();
  std::filesystem::path folder = options.reportDir.empty() ? options.dataDir : options.reportDir;
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::filesystem::path file = folder / (kReportPrefix + Stamp(session.GetClock().Now()) + ".tar");
  // The bytes go to a side file that is renamed when complete, so a half-written report never
  // carries a name that IsReport accepts: its extension is ".part".
  std::filesystem::path part = file;
  part += ".part";
  std::string bytes = Build(session);
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test lets a failure in writing the last buffered bytes show in the stream's
  // state.
  out.close();
  std::error_code ec;
  if (out) std::filesystem::rename(part, file, ec);
  if (!out || ec) {
    std::filesystem::remove(part, ec);
    *why = "the report cannot be written to " + file.parent_path().string();
    return std::nullopt;
  }
  keel::Log::Info("问题报告已写入:" + file.filename().string());
  return file;
}

bool ProblemReport::IsReport(const std::filesystem::path& file) {
  std::string name = file.filename().string();
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  return name.rfind(kReportPrefix, 0) == 0 && file.extension() == ".tar";
}

bool ProblemReport::RecordingOf(std::string_view report, std::string* recording, std::string* why) {
  std::vector<std::pair<std::string, std::string>> files;
  if (!TarArchive::Read(report, &files, why)) return false;
  // Names form the outer loop, so this session's recording wins whatever the order of files in the
  // archive.
  for (const char* name : {"session.oxreplay", "previous.oxreplay"})
    for (auto& [file, bytes] : files)
      if (file == name) {
        *recording = std::move(bytes);
        return true;
      }
  *why = "the report holds no recording";
  return false;
}

}  // namespace Oxbeam
