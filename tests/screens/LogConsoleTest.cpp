// The log console: rows by level with the lines' own colour tags, the newest at the bottom,
// scrolling back and clearing.
#include <gtest/gtest.h>

#include "rewards/RewardFixture.h"
#include "screens/LogConsole.h"
#include "screens/UIGM.h"

namespace Oxbeam {
namespace {

// Checks how log lines become coloured rows, first as a plain conversion and then in the open
// console. RowsOf turns one line into one row for each line of its text, and every row must close
// the tags it opens, because rows are drawn separately. The console shows such rows with the
// newest at the bottom, and its buttons move or empty the view without touching the log itself.
TEST(LogConsoleRows, LevelColourAndTagsCarriedAcrossLineBreaks) {
  struct Case {
    keel::LogLevel level;
    const char* text;
    std::vector<std::string> rows;
  };
  for (const Case& c : std::vector<Case>{
           {keel::LogLevel::Info, "游戏开始", {"<color=#E8E8E8>[I] 游戏开始</color>"}},
           {keel::LogLevel::Error,
            "不存在Key为<color=red>k</color>的多语言字段",
            {"<color=#FF6B6B>[E] 不存在Key为<color=red>k</color>的多语言字段</color>"}},
           {keel::LogLevel::Warning,
            "a<color=green>b\nc</color>d",
            {"<color=#FFD54A>[W] a<color=green>b</color></color>",
             "<color=#FFD54A><color=green>c</color>d</color>"}},
       }) {
    // In the warning case the break falls inside the green part: the first row closes green and
    // the level colour, and the second opens both again, without repeating "[W]".
    EXPECT_EQ(LogConsole::RowsOf({c.level, c.text, 1}), c.rows) << c.text;
  }
}

class LogConsoleView : public testing::RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    UnlockDeveloperEntry();
    ASSERT_TRUE(Click("UIGM/btnGM"));
    ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnLog"));
    // The console lies outside objGMPanel, so closing the panel leaves it on the screen.
    ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/btnClose"));
    console_ = Widget("UIGM/objLogTool")->GetComponent<LogConsole>();
    ASSERT_NE(console_, nullptr);
    ASSERT_TRUE(console_->GetGameObject()->ActiveInHierarchy());
  }
  std::string Bottom() {
    // A frame lets the console take in lines logged since the last one.
    Frames(1);
    return console_->ShownRows().back();
  }
  LogConsole* console_ = nullptr;
};

TEST_F(LogConsoleView, ShowsTheNewestLinesScrollsBackAndClears) {
  for (int i = 0; i < 40; ++i) keel::Log::Info("line " + std::to_string(i));
  EXPECT_EQ(Bottom(), "[I] line 39");
  ASSERT_TRUE(Click("UIGM/objLogTool/Buttons/btnUp"));
  EXPECT_EQ(Bottom(), "[I] line " + std::to_string(39 - console_->rows / 2));
  keel::Log::Warning("newer");
  EXPECT_EQ(Bottom(), "[I] line " + std::to_string(39 - console_->rows / 2))
      << "scrolled back, the view holds still";
  ASSERT_TRUE(Click("UIGM/objLogTool/Buttons/btnNewest"));
  EXPECT_EQ(Bottom(), "[W] newer");

  ASSERT_TRUE(Click("UIGM/objLogTool/Buttons/btnClear"));
  Frames(1);
  std::vector<std::string> rows = console_->ShownRows();
  EXPECT_TRUE(
      std::all_of(rows.begin(), rows.end(), [](const std::string& r) { return r.empty(); }));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning, "newer")) << "the log keeps its lines";
  keel::Log::Error("after");
  EXPECT_EQ(Bottom(), "[E] after");
  // rows - 1 is the bottom row, so this is the one above it: lines from before the clearing don't
  // come back when a new one arrives.
  EXPECT_EQ(console_->ShownRows()[static_cast<std::size_t>(console_->rows - 2)], "");
}

}  // namespace
}  // namespace Oxbeam
