// The script runner's answers: hostile lines are refused with ok false and their command's name,
// and change nothing; a value a script stores is on disk when the answer comes.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "engine/Store.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class ScriptAnswers : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
  }
  std::optional<keel::Json> Do(const std::string& line) { return script_->Execute(line); }
  std::unique_ptr<ScriptEngine> script_;
};

TEST_F(ScriptAnswers, HostileLinesAreRefusedAndChangeNothing) {
  Launch();
  struct Case {
    const char* line;
    const char* cmd;
  };
  const Case cases[] = {
      {"run 3e9", "run"},
      {"run 1e19", "run"},
      {"run -1", "run"},
      {"run nan", "run"},
      {"run inf", "run"},
      {"clock +1e300", "clock"},
      {"clock -1e300", "clock"},
      {"clock +nan", "clock"},
      {"clock \"2026-01-05 09:00:nan\"", "clock"},
      {"clock \"1800-01-01 00:00:00\"", "clock"},
      {"store set k int 3e9", "store"},
      {"store set k int 2.5", "store"},
      {"store set k float 1e39", "store"},
      {"store set k double nan", "store"},
      {"store keys all", "store"},
      {"quit now", "quit"},
      {"background x", "background"},
      {"foreground x", "foreground"},
      {"log x", "log"},
      {"launch x", "launch"},
      {"run \"oops", "run"},
      {"\"unterminated", ""},
  };
  double now = clock_.Now();
  double gameTime = Engine().GetTime().time;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::optional<keel::Json> answer = Do(c.line);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)["ok"], false);
    EXPECT_EQ((*answer)["cmd"], c.cmd);
    EXPECT_TRUE((*answer)["error"].is_string());
  }
  EXPECT_TRUE(session_->Running());
  EXPECT_EQ(clock_.Now(), now);
  EXPECT_EQ(Engine().GetTime().time, gameTime);
  EXPECT_FALSE(Engine().GetStore().HasKey("k"));
  // Comments get no answer, whatever they hold.
  EXPECT_FALSE(Do("# a comment with an \"unbalanced quote").has_value());
  EXPECT_FALSE(Do("   # indented").has_value());
  // The bounds themselves are accepted.
  EXPECT_EQ((*Do("store set k int -2147483648"))["ok"], true);
  EXPECT_EQ((*Do("clock \"9999-12-31 23:00:00\""))["ok"], true);
}

TEST_F(ScriptAnswers, StoredValueIsOnDiskBeforeTheAnswer) {
  Launch();
  keel::Json answer = *Do("store set 木材采集区lv int 4");
  ASSERT_EQ(answer["ok"], true);
  EXPECT_EQ(answer["saved"], true);
  // No frame has run since: a second reader of the save file already sees the value.
  keel::Store reader;
  ASSERT_TRUE(reader.Open(session_->SaveFile()));
  EXPECT_EQ(reader.GetInt("木材采集区lv", 0), 4);
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

// One save, one game: a second game on the same folder refuses to start, with a clear message,
// until the first has ended.
TEST_F(ScriptAnswers, SecondGameOnTheSameSaveFolderRefusesToStart) {
  Launch();
  GameSession second({OXBEAM_DEFAULT_ASSETS, temp_.Path(), 7}, clock_, device_);
  keel::Log::Clear();
  EXPECT_FALSE(second.Launch());
  EXPECT_FALSE(second.Running());
  bool told = false;
  for (const keel::LogLine& line : keel::Log::Lines())
    told |= line.level == keel::LogLevel::Error &&
            line.text.find("is in use by another game") != std::string::npos;
  EXPECT_TRUE(told);
  EXPECT_TRUE(session_->Running());
  session_.reset();
  EXPECT_TRUE(second.Launch());
}

}  // namespace
}  // namespace Oxbeam
