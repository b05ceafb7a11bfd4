// Moving a save and reporting a problem, through oxbeam-sim as a player or a script uses it:
// an export carries the save to another folder and pays offline time from the later of the
// export and that save's last stamp; a bad file is refused and changes nothing; the settings'
// buttons export, import (typed path, preview, one question) and report; an import inside a
// recorded session replays; a problem report holds the recording and the logs and nothing
// personal.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "TarArchive.h"
#include "core/SaveArchive.h"
#include "engine/Crc32.h"
#include "engine/Json.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace Oxbeam {
namespace {

using SimRun = testing::SimResult;

SimRun Sim(const std::string& arguments, const std::string& script, const std::string& env = "") {
  return testing::RunSimWith(arguments, script, env);
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The game past its guide, on the main screen (so the settings can be opened).
const char* kPastGuide =
    "run 3\n"
    "store set 解锁所有建筑的点击区域 bool 1\n"
    "quit\n"
    "launch\n"
    "run 4\n";

class SaveTransfer : public ::testing::Test {
 protected:
  std::string Dir(const char* name) const { return (temp_.Path() / name).string(); }
  std::string Export() const { return (temp_.Path() / "moved.oxsave").string(); }
  // A played save at the clock, exported at once.
  void PlayAndExport(const std::string& clock) {
    SimRun run = Sim("--data-dir " + Dir("phone") + " --clock \"" + clock + "\"",
                     std::string(kPastGuide) +
                         "store set Money double 4321\n"
                         "store set 任务阶段 int 5\n"
                         "run 1\n");
    ASSERT_EQ(run.status, 0);
    SimRun out =
        Sim("--data-dir " + Dir("phone") + " --clock \"" + clock + "\" --export " + Export(), "");
    ASSERT_EQ(out.status, 0);
    ASSERT_EQ(out.answers.at(0)["ok"], true) << out.answers.at(0).dump();
  }
  // The digest of a folder's save as the game reads it, and its kept copy's presence.
  std::string Digest(const std::string& dir, const std::string& clock) {
    SimRun run = Sim("--data-dir " + dir + " --clock \"" + clock + "\"", "store digest\n");
    return run.answers.empty() ? "" : run.answers[0].value("digest", "");
  }
  testing::TempDir temp_;
};

// The later of the export and the save's last stamp starts the time away: an export made
// after the other device last played pays from the export; one older than its last play pays
// from that play, never twice for the same hours.
TEST_F(SaveTransfer, ImportCarriesTheSaveAndPaysOfflineFromTheLaterStamp) {
  PlayAndExport("2026-03-02 08:00:00");
  struct Case {
    const char* name;
    const char* lastPlayed;  // the receiving folder's game, quit at this time
    const char* imported;    // the import, the time away then measured
    double away;
  };
  const Case cases[] = {
      {"older", "2026-03-01 08:00:00", "2026-03-02 10:00:00", 7200},  // from the export
      {"newer", "2026-03-02 09:00:00", "2026-03-02 10:00:00", 3600},  // from the last play
  };
  for (const Case& c : cases) {
    std::string dir = Dir(c.name);
    ASSERT_EQ(Sim("--data-dir " + dir + " --clock \"" + c.lastPlayed + "\"", "run 2\n").status, 0);
    SimRun run = Sim("--data-dir " + dir + " --clock \"" + c.imported + "\" --import " + Export(),
                     "run 0.5\n"
                     "store get Money double\n"
                     "store get 任务阶段 int\n"
                     "store get 玩家离线时长 double\n");
    ASSERT_EQ(run.status, 0) << c.name;
    ASSERT_EQ(run.answers.size(), 5u) << c.name;
    const keel::Json& import = run.answers[0];
    EXPECT_EQ(import["ok"], true) << import.dump();
    EXPECT_EQ(import["stage"], 5);
    EXPECT_EQ(import["money"], 4321);
    EXPECT_EQ(import["exported"], "2026-03-02 08:00:00");
    EXPECT_EQ(run.answers[2]["value"], 4321) << c.name;
    EXPECT_EQ(run.answers[3]["value"], 5) << c.name;
    EXPECT_NEAR(run.answers[4]["value"].get<double>(), c.away, 1.0) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir + "/save.db.before-import")) << c.name;
  }
}

// Damaged, cut, foreign and newer files: refused with the reason, the save left as it was.
TEST_F(SaveTransfer, BadFilesAreRefusedAndChangeNothing) {
  PlayAndExport("2026-03-02 08:00:00");
  const std::string good = ReadAll(Export());
  std::size_t body = good.find('\n', 12) + 1;
  auto withHeader = [&](const std::string& from, const std::string& to) {
    std::string bytes = good;
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
  };
  std::string flipped = good;
  flipped[body + 200] = static_cast<char>(flipped[body + 200] ^ 0x40);
  // A database that is garbage under a checksum that matches it.
  std::string garbage(good.size() - body, 'x');
  char crc[9];
  std::snprintf(crc, sizeof crc, "%08x", keel::Crc32(garbage));
  std::string header = good.substr(0, body);
  std::size_t at = header.find("\"crc32\":\"") + 9;
  header.replace(at, 8, crc);
  struct Case {
    const char* name;
    std::string bytes;
    const char* error;
  };
  const Case cases[] = {
      {"missing", "", "The file cannot be read."},
      {"foreign", "PK\x03\x04 a zip file", "This file is not an exported save."},
      {"cut", good.substr(0, good.size() / 2), "This save file is damaged."},
      {"flipped", flipped, "This save file is damaged."},
      {"garbage", header + garbage, "This save file is damaged."},
      {"newer", withHeader("\"contentRevision\":1", "\"contentRevision\":99"),
       "This save comes from a newer version of the game. Update the game first."},
  };
  std::string dir = Dir("other");
  ASSERT_EQ(Sim("--data-dir " + dir + " --clock \"2026-03-02 09:00:00\"", "run 2\n").status, 0);
  const std::string before = Digest(dir, "2026-03-02 09:00:00");
  for (const Case& c : cases) {
    std::string file = (temp_.Path() / c.name).string();
    if (c.bytes.size()) std::ofstream(file, std::ios::binary) << c.bytes;
    SimRun run = Sim("--data-dir " + dir + " --clock \"2026-03-02 09:00:00\" --import " + file, "");
    EXPECT_EQ(run.status, 1) << c.name;
    ASSERT_FALSE(run.answers.empty()) << c.name;
    EXPECT_EQ(run.answers[0]["ok"], false) << c.name;
    EXPECT_EQ(run.answers[0]["error"], c.error) << c.name << ": " << run.answers[0].dump();
    EXPECT_FALSE(std::filesystem::exists(dir + "/save.db.before-import")) << c.name;
    EXPECT_FALSE(std::filesystem::exists(dir + "/save.db.import")) << c.name;
  }
  EXPECT_EQ(Digest(dir, "2026-03-02 09:00:00"), before);
}

// Only an export's values come along: a trigger or a table of its own, which would run with the
// game's writes, stays behind, and the save plays on as it was exported.
TEST_F(SaveTransfer, AnExportsOwnTriggersAndTablesStayBehind) {
  PlayAndExport("2026-03-02 08:00:00");
  std::string good = ReadAll(Export());
  std::size_t body = good.find('\n', 12) + 1;
  std::filesystem::path db = temp_.Path() / "inside.db";
  std::ofstream(db, std::ios::binary) << good.substr(body);
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(handle,
                         "CREATE TABLE extra(x);"
                         "CREATE TRIGGER wipe AFTER INSERT ON kv BEGIN "
                         "DELETE FROM kv WHERE key <> NEW.key; END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(handle);
  SaveArchiveHeader header;
  header.contentRevision = 1;
  header.exported = "2026-03-02 08:00:00";
  header.exportedDate = 46083 + 8.0 / 24;
  std::string hostile = (temp_.Path() / "hostile.oxsave").string();
  std::ofstream(hostile, std::ios::binary) << SaveArchive::Pack(header, ReadAll(db));

  std::string dir = Dir("receiver");
  SimRun run = Sim("--data-dir " + dir + " --clock \"2026-03-02 09:00:00\" --import " + hostile,
                   "run 1\n"
                   "store set Money double 99\n"
                   "run 1\n"
                   "quit\n"
                   "launch\n"
                   "store get 任务阶段 int\n"
                   "store get Money double\n");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.answers.size(), 8u);
  EXPECT_EQ(run.answers[0]["ok"], true) << run.answers[0].dump();
  EXPECT_EQ(run.answers[6]["value"], 5);
  EXPECT_EQ(run.answers[7]["value"], 99);
  ASSERT_EQ(sqlite3_open((dir + "/save.db").c_str(), &handle), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(
      sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'",
                         -1, &stmt, nullptr),
      SQLITE_OK);
  std::vector<std::string> objects;
  while (sqlite3_step(stmt) == SQLITE_ROW)
    objects.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  sqlite3_finalize(stmt);
  sqlite3_close(handle);
  EXPECT_EQ(objects, std::vector<std::string>{"kv"});
}

// The settings' buttons as a player presses them: an export says where it went; an import
// takes a typed path, shows what the save holds and loads it after the one question; the whole
// session, recorded, replays with the digest it quit with.
TEST_F(SaveTransfer, SettingsButtonsExportAndImportAndTheSessionReplays) {
  PlayAndExport("2026-03-02 08:00:00");
  std::string recording = (temp_.Path() / "session.oxreplay").string();
  SimRun run =
      Sim("--data-dir " + Dir("player") + " --clock \"2026-03-02 12:00:00\" --record " + recording,
          std::string(kPastGuide) +
              "click UImain/Button_Setting\n"
              "run 1\n"
              "click UISetting/Bg/Transfer/btnExportSave\n"
              "run 1\n"
              "ui SaveTransferUI\n"
              "click SaveTransferUI/Bg/btnClose\n"
              "run 1\n"
              "click UISetting/Bg/Transfer/btnImportSave\n"
              "run 1\n"
              "click SaveTransferUI/Bg/PathField\n"
              "type \"" +
              Export() +
              "\"\n"
              "click SaveTransferUI/Bg/btnCheck\n"
              "ui SaveTransferUI\n"
              "click SaveTransferUI/Bg/btnLoad\n"
              "run 1\n"
              "store get Money double\n"
              "store get 任务阶段 int\n");
  ASSERT_EQ(run.status, 0);
  auto text = [](const keel::Json& ui, const std::string& widget) {
    for (const keel::Json& w : ui["widgets"])
      if (w["name"] == widget) return w.value("text", "");
    return std::string();
  };
  ASSERT_EQ(run.answers.size(), 22u);
  const keel::Json& exported = run.answers[9];
  ASSERT_EQ(exported["panel"], "SaveTransferUI");
  EXPECT_NE(text(exported, "Bg/Des").find("Save exported to:"), std::string::npos);
  EXPECT_NE(text(exported, "Bg/Des").find(".oxsave"), std::string::npos);
  const keel::Json& preview = run.answers[17];
  EXPECT_NE(text(preview, "Bg/Des").find("Stage 5"), std::string::npos) << preview.dump();
  EXPECT_NE(text(preview, "Bg/Des").find("save.db.before-import"), std::string::npos);
  EXPECT_EQ(run.answers[20]["value"], 4321);
  EXPECT_EQ(run.answers[21]["value"], 5);

  // The panel's read of the export is kept in the recording: the replay needs no file.
  std::filesystem::remove(Export());
  SimRun replay = Sim("--replay " + recording, "");
  ASSERT_EQ(replay.answers.size(), 1u);
  EXPECT_EQ(replay.answers[0]["reproduced"], true) << replay.answers[0].dump();
}

// A report from the settings: the recording so far, the log lines and the facts, none of them
// with the user's home, name or host; --replay plays the recording inside it.
TEST_F(SaveTransfer, ProblemReportHoldsTheRecordingAndNothingPersonal) {
  std::filesystem::path home = temp_.Path() / "home-of-someone";
  std::filesystem::path data = home / ".local" / "share" / "oxbeam";
  std::filesystem::create_directories(data);
  SimRun run = Sim("--data-dir " + data.string() + " --record " + (data / "r.oxreplay").string(),
                   std::string(kPastGuide) +
                       "click UImain/Button_Setting\n"
                       "run 1\n"
                       "click UISetting/Bg/Transfer/btnExportSave\n"  // logs where it went
                       "run 1\n"
                       "click SaveTransferUI/Bg/btnClose\n"
                       "run 1\n"
                       "click UISetting/Bg/Transfer/btnReport\n"
                       "run 1\n",
                   "HOME=" + home.string());
  ASSERT_EQ(run.status, 0);
  std::filesystem::path report;
  for (const auto& entry : std::filesystem::directory_iterator(data))
    if (entry.path().extension() == ".tar") report = entry.path();
  ASSERT_FALSE(report.empty());
  std::string bytes = ReadAll(report);
  std::vector<std::pair<std::string, std::string>> files;
  std::string why;
  ASSERT_TRUE(TarArchive::Read(bytes, &files, &why)) << why;
  std::vector<std::string> names;
  for (const auto& [name, content] : files) names.push_back(name);
  EXPECT_EQ(names.front(), "report.json");
  EXPECT_NE(std::find(names.begin(), names.end(), "session.oxreplay"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "log-lines.txt"), names.end());
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  for (const auto& [name, content] : files) {
    EXPECT_EQ(content.find(home.string()), std::string::npos) << name;
    EXPECT_EQ(content.find("home-of-someone"), std::string::npos) << name;
    if (std::string(host).size() >= 3) {
      EXPECT_EQ(content.find(host), std::string::npos) << name;
    }
  }
  keel::Json facts = keel::Json::parse(files.front().second);
  EXPECT_EQ(facts["game"], OXBEAM_VERSION);
  EXPECT_TRUE(facts["device"].is_object());
  SimRun replay = Sim("--replay " + report.string(), "");
  ASSERT_EQ(replay.answers.size(), 1u);
  EXPECT_EQ(replay.status, 0) << replay.answers[0].dump();
  EXPECT_GT(replay.answers[0]["frames"].get<long long>(), 400);
}

}  // namespace
}  // namespace Oxbeam
