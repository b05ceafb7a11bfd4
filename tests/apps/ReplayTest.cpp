// oxbeam-sim --record and --replay end to end: a session replays with the digest it quit with;
// a changed recording is refused or goes another way at the frame that was changed; a killed
// session replays to its last frame; --until-frame leaves the prompt open at that frame.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ReplayFile.h"
#include "engine/Json.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace Oxbeam {
namespace {

using SimRun = testing::SimResult;

SimRun Sim(const std::string& arguments, const std::string& script = "") {
  return testing::RunSimWith(arguments, script);
}

// A short session with something of everything a script can do to the game: the guide's
// start played by the bot (presses where the finger points), a press, the back button, a wheel
// of time away in the background, a stored value, a quit and a relaunch after an hour.
const char* kSession =
    "run 4\n"
    "bot --hours 0.05\n"
    "press 270 300\n"
    "back\n"
    "run 1\n"
    "background\n"
    "clock +3600\n"
    "foreground\n"
    "run 2\n"
    "store set probe int 1\n"
    "run 1\n"
    "quit\n"
    "clock +600\n"
    "launch\n"
    "run 5\n";

class Replay : public ::testing::Test {
 protected:
  std::filesystem::path Recording() const { return temp_.Path() / "session.oxreplay"; }
  void Record(const std::string& script = kSession) {
    SimRun live = Sim("--data-dir " + (temp_.Path() / "live").string() + " --record " +
                          Recording().string() + " --script -",
                      script);
    ASSERT_EQ(live.status, 0);
  }
  SimRun Play(const std::filesystem::path& file, const std::string& extra = "") {
    return Sim("--replay " + file.string() + " " + extra);
  }
  testing::TempDir temp_;
};

TEST_F(Replay, SessionReplaysWithTheDigestItQuitWith) {
  Record();
  SimRun replay = Play(Recording());
  ASSERT_EQ(replay.answers.size(), 1u);
  const keel::Json& v = replay.answers[0];
  EXPECT_EQ(replay.status, 0) << v.dump();
  EXPECT_EQ(v["reproduced"], true) << v.dump();
  EXPECT_EQ(v["digest"], v["recordedDigest"]);
  EXPECT_GT(v["frames"].get<long long>(), 4000);
  EXPECT_EQ(v["frames"], v["recordedFrames"]);
}

// Changes to the file: a damaged byte is refused before anything plays; a recording changed
// as a whole (its checksums made anew) plays and goes another way at the very frame after the
// change.
TEST_F(Replay, ChangedRecordingIsRefusedOrDivergesAtThatFrame) {
  Record();
  std::ifstream in(Recording(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto write = [&](const std::string& name, const std::string& content) {
    std::filesystem::path file = temp_.Path() / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
  };
  struct Damage {
    const char* name;
    std::string content;
    const char* says;
  };
  ReplayReader reader;
  std::string error;
  ASSERT_TRUE(reader.Parse(bytes, &error)) << error;
  ASSERT_FALSE(reader.Chunks().empty());
  // A byte inside the last chunk's body, wherever the recording's sizes put it.
  const auto [offset, length] = reader.Chunks().back();
  const std::size_t inside = offset + length / 2;
  std::string flipped = bytes;
  flipped[inside] = static_cast<char>(flipped[inside] ^ 0x10);
  std::string header = bytes;
  header[20] = static_cast<char>(header[20] ^ 0x01);
  const Damage damages[] = {
      {"flipped", flipped, "fails its checksum"},
      {"header", header, "header"},
      {"cut", bytes.substr(0, 30), "header"},
      {"other", "not a recording at all", "not a replay file"},
      {"empty", "", "not a replay file"},
  };
  for (const Damage& d : damages) {
    SimRun replay = Play(write(d.name, d.content));
    ASSERT_EQ(replay.answers.size(), 1u) << d.name;
    EXPECT_EQ(replay.status, 2) << d.name;
    EXPECT_EQ(replay.answers[0]["ok"], false) << d.name;
    EXPECT_NE(replay.answers[0].value("error", "").find(d.says), std::string::npos)
        << d.name << ": " << replay.answers[0].dump();
  }

  // The stored value the script wrote becomes another: the frame after it saves something else.
  std::vector<ReplayOp> ops;
  long long framesBefore = -1, frames = 0;
  for (ReplayOp op; reader.Next(&op);) {
    if (op.kind == ReplayOp::Kind::Frame) ++frames;
    if (op.kind == ReplayOp::Kind::Script && op.text == "store set probe int 1") {
      op.text = "store set probe int 7";
      framesBefore = frames;
    }
    ops.push_back(op);
  }
  ASSERT_GE(framesBefore, 0) << "the recording keeps the script's stored value";
  SimRun replay = Play(write("changed", ReplayWriter::Encode(reader.Header(), ops)));
  ASSERT_EQ(replay.answers.size(), 1u);
  EXPECT_EQ(replay.status, 1);
  EXPECT_EQ(replay.answers[0]["reproduced"], false);
  EXPECT_EQ(replay.answers[0]["divergedAt"], framesBefore + 1) << replay.answers[0].dump();
}

// kill -9 in the middle of a run: the recording holds every frame up to its last whole chunk,
// plays to its end, and says there was no final digest to compare.
TEST_F(Replay, KilledSessionPlaysToItsLastFrame) {
  std::filesystem::path script = temp_.Path() / "long.txt";
  std::ofstream(script) << "run 1\nrun 100000\n";
  std::string dataDir = (temp_.Path() / "live").string(), file = Recording().string();
  ASSERT_TRUE(testing::KillSimMidRun(
      {"--data-dir", dataDir, "--record", file, "--script", script.string()}, 400));
  SimRun replay = Play(Recording());
  ASSERT_EQ(replay.answers.size(), 1u);
  const keel::Json& v = replay.answers[0];
  EXPECT_EQ(replay.status, 0) << v.dump();
  EXPECT_TRUE(v["reproduced"].is_null()) << v.dump();
  EXPECT_TRUE(v["recordedDigest"].is_null());
  EXPECT_GT(v["frames"].get<long long>(), 60);
  EXPECT_EQ(v["frames"], v["recordedFrames"]);
  EXPECT_NE(v["message"].get<std::string>().find("no final digest"), std::string::npos);
}

TEST_F(Replay, UntilFrameLeavesThePromptAtThatFrame) {
  Record("run 3\nstore set probe int 3\nrun 3\n");
  SimRun replay = Sim("--replay " + Recording().string() + " --until-frame 200 --script -",
                      "store get probe int\nrun 0\n");
  ASSERT_EQ(replay.answers.size(), 3u);
  EXPECT_EQ(replay.answers[0]["frames"], 200);
  EXPECT_EQ(replay.answers[0]["reproduced"], true);
  EXPECT_EQ(replay.answers[1]["value"], 3);
  EXPECT_EQ(replay.answers[2]["cmd"], "run");
}

}  // namespace
}  // namespace Oxbeam
