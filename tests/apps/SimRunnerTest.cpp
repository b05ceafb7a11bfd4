// oxbeam-sim end to end: one JSON answer per command, errors answered, a player coming back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace Oxbeam {
namespace {

using testing::RunSim;

TEST(SimRunner, AnswersEveryCommandLineAndOnlyThose) {
  testing::TempDir temp;
  auto answers = RunSim(temp,
                        "# a comment\n"
                        "\n"
                        "run 2\n"
                        "fly away\n"
                        "store get nothing string\n"
                        "store set 木材采集区lv int 3\n"
                        "store get 木材采集区lv int\n"
                        "run \"oops\n"
                        "store keys\n");
  // Nine script lines give seven answers, since the comment and the blank line get none. The
  // assertion stops the test before a short result is indexed.
  ASSERT_EQ(answers.size(), 7u);
  EXPECT_TRUE(answers[0]["ok"]);
  // Two seconds at 60 frames each make 120.
  EXPECT_EQ(answers[0]["frames"], 120);
  EXPECT_FALSE(answers[1]["ok"]);
  EXPECT_EQ(answers[1]["error"], "unknown command: fly");
  EXPECT_TRUE(answers[2]["value"].is_null());
  EXPECT_EQ(answers[4]["value"], 3);
  EXPECT_FALSE(answers[5]["ok"]);
  auto keys = answers[6]["keys"].get<std::vector<std::string>>();
  // The script never stores this key, so the game must have written it.
  EXPECT_NE(std::find(keys.begin(), keys.end(), "OfflineDate"), keys.end());
}

// The command line: help and version answer and exit 0; an unknown option or a bad value is
// named in the error and exits 2, before any game starts.
TEST(SimRunner, CommandLineHelpVersionAndNamedErrors) {
  testing::TempDir temp;
  struct Case {
    const char* args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {"--help", 0, "Usage: oxbeam-sim"},
      {"--version", 0, OXBEAM_VERSION},
      {"--bogus", 2, "--bogus"},
      {"--data-dir", 2, "--data-dir"},
      {"--fps 0", 2, "--fps"},
      {"--fps abc", 2, "--fps"},
      {"--seed -1", 2, "--seed"},
      {"--seed 99999999999999999999", 2, "--seed"},
      {"--clock \"2026-13-01 00:00:00\"", 2, "--clock"},
      {"--script", 2, "--script"},
      {"stray", 2, "stray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    std::filesystem::path out = temp.Path() / "out.txt";
    // Both output streams go to one file, so the text is found on either, and the empty input
    // keeps a case from waiting on a terminal.
    std::string command =
        std::string(OXBEAM_SIM_BINARY) + " " + c.args + " > " + out.string() + " 2>&1 < /dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(c.says), std::string::npos) << text;
  }
}

// The save's digest follows its values: a value changed and changed back gives the same digest.
TEST(SimRunner, StoreDigestFollowsTheSave) {
  testing::TempDir temp;
  auto answers = RunSim(temp,
                        "run 1\n"
                        "store set probe int 1\n"
                        "store digest\n"
                        "store set probe int 2\n"
                        "store digest\n"
                        "store set probe int 1\n"
                        "store digest\n"
                        "store digest now\n");
  ASSERT_EQ(answers.size(), 8u);
  const std::string first = answers[2]["digest"];
  EXPECT_EQ(first.size(), 16u);
  EXPECT_NE(answers[4]["digest"], first);
  EXPECT_EQ(answers[6]["digest"], first);
  EXPECT_EQ(answers[6]["size"], answers[2]["size"]);
  EXPECT_FALSE(answers[7]["ok"]);
}

// A built wood chain, watched through find as a script sees it: wood line 1 names each stage
// of its work in turn, again and again.
TEST(SimRunner, FindNamesTheStageOfAWoodLine) {
  testing::TempDir temp;
  std::string script = "store set 解锁所有建筑的点击区域 bool true\n";
  for (const char* site : {"木材采集区", "木材分拣", "木材流水线1", "木材龙门架"})
    script += std::string("store set ") + site + "lv int 1\n";
  script += "run 3.2\n";
  for (int i = 0; i < 120; ++i) script += "run 1\nfind 木材流水线1\n";
  std::vector<std::string> stages;
  for (const keel::Json& answer : RunSim(temp, script)) {
    if (answer.value("cmd", "") != "find") continue;
    std::string stage = answer["components"]["WoodLine1"].value("stage", "");
    if (stages.empty() || stages.back() != stage) stages.push_back(stage);
  }
  ASSERT_GE(stages.size(), 7u) << testing::SimLog(temp);
  std::vector<std::string> cycle{"free", "sawing", "pressing"};
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(stages[i], cycle[i % 3]) << i;
}

TEST(SimRunner, QuitClockLaunchIsAPlayerComingBack) {
  testing::TempDir temp;
  auto answers = RunSim(temp,
                        "run 1\n"
                        "background\n"
                        "quit\n"
                        "store get Money double\n"
                        "clock +1000\n"
                        "launch\n"
                        "run 0.1\n"
                        "store get 玩家离线时长 double\n"
                        "log\n");
  ASSERT_EQ(answers.size(), 9u);
  EXPECT_FALSE(answers[3]["ok"]);  // nothing to read while the app is closed
  // One second of play and the 1000 added make 1001 seconds, or 16:41 past the 08:00:00 start.
  EXPECT_EQ(answers[4]["now"], "2026-03-01 08:16:41");
  EXPECT_TRUE(answers[5]["ok"]);
  EXPECT_EQ(answers[7]["value"].get<double>(), 1000);
  bool sawLine = false;
  for (const auto& line : answers[8]["lines"])
    if (line["text"] == "本次离线时长:<color=green>1000秒</color>") sawLine = true;
  EXPECT_TRUE(sawLine);
}

// The runner plays with the advertising service a player has: the guide's start goes to the
// analytics file, a scripted failed view of the double-income offer grants nothing, and a view
// played through its countdown grants once the player closes its screen.
TEST(SimRunner, AdvertisementsPlayOnTheLocalServiceWithItsScreenAndAnalytics) {
  testing::TempDir temp;
  auto answers = RunSim(temp,
                        "run 4\n"
                        "store set GuideID新手引导 int 1\n"
                        "store set 解锁所有建筑的点击区域 bool true\n"
                        "quit\n"
                        "launch\n"
                        "run 4\n"
                        "click UImain/Boosts/Button_DoubleM\n"
                        "run 1\n"
                        "ads fail\n"
                        "click DoubleRewardUI/Bg/Button_AD\n"
                        "run 1\n"
                        "ui\n"
                        "store get 玩家双倍奖励结束时间 double\n"
                        "store get 玩家收益倍数 int\n"
                        "run 4\n"
                        "click DoubleRewardUI/Bg/Button_AD\n"
                        "run 1\n"
                        "click AdScreen/CloseBtn\n"
                        "run 5\n"
                        "click AdScreen/CloseBtn\n"
                        "run 0.5\n"
                        "store get 玩家收益倍数 int\n");
  ASSERT_EQ(answers.size(), 22u);
  EXPECT_EQ(answers[8]["next"], "fail") << answers[8];
  std::vector<std::string> open;
  for (const auto& panel : answers[11]["panels"]) open.push_back(panel["name"]);
  EXPECT_EQ(open, (std::vector<std::string>{"UImain", "DoubleRewardUI"})) << answers[11];
  EXPECT_TRUE(answers[12]["value"].is_null()) << "no double income after a failed view";
  EXPECT_TRUE(answers[13]["value"].is_null());
  EXPECT_FALSE(answers[17]["ok"]) << "the screen cannot close before its countdown has run";
  EXPECT_TRUE(answers[19]["ok"]) << answers[19];
  EXPECT_EQ(answers[21]["value"], 2) << "the view watched to the end doubles the income";

  std::ifstream analytics(temp.Path() / "data" / "analytics.jsonl");
  std::vector<keel::Json> lines;
  for (std::string line; std::getline(analytics, line);) lines.push_back(keel::Json::parse(line));
  ASSERT_FALSE(lines.empty()) << "no analytics.jsonl in the save folder";
  EXPECT_EQ(lines[0]["name"], "guide_start");
  EXPECT_EQ(lines[0]["values"], keel::Json::array({"guideName", "新手引导"}));
}

// The developer's way into the developer panel: eight taps on the settings' music control.
std::string DeveloperTaps() {
  std::string taps;
  for (int i = 0; i < 8; ++i) taps += "click UISetting/Bg/Music/MusicIcon\n";
  return taps;
}

// The game a player gets has no entry button to the developer panel; the developer's way in
// is the taps on the settings' music control, and its "clear data" asks before it wipes.
TEST(SimRunner, TheDeveloperPanelIsClosedToPlayersAndAsksBeforeClearing) {
  testing::TempDir temp;
  const std::string taps = DeveloperTaps();
  auto answers = RunSim(temp,
                        "store set GuideID新手引导 int 1\n"
                        "store set 解锁所有建筑的点击区域 bool true\n"
                        "quit\n"
                        "launch\n"
                        "run 4\n"
                        "click UIGM/btnGM\n"
                        "click UImain/Button_Setting\n"
                        "run 0.5\n" +
                            taps +
                            "click UIGM/objGMPanel/Bg/Connect/btnClearData\n"
                            "click UIGM/objGMPanel/ClearConfirm/Box/btnCancel\n"
                            "run 0.1\n"
                            "store get GuideID新手引导 int\n"
                            "click UIGM/objGMPanel/Bg/Connect/btnClearData\n"
                            "click UIGM/objGMPanel/ClearConfirm/Box/btnClear\n"
                            "run 0.1\n"
                            "launch\n"
                            "store get GuideID新手引导 int\n");
  ASSERT_EQ(answers.size(), 25u);
  EXPECT_FALSE(answers[5]["ok"]) << answers[5];
  for (int i = 8; i < 16; ++i) EXPECT_TRUE(answers[i]["ok"]) << answers[i];
  EXPECT_TRUE(answers[16]["ok"]) << answers[16];
  EXPECT_TRUE(answers[17]["ok"]) << answers[17];
  EXPECT_EQ(answers[19]["value"], 1) << "answered no: the save is kept";
  EXPECT_TRUE(answers[20]["ok"]) << answers[20];
  EXPECT_TRUE(answers[21]["ok"]) << answers[21];
  EXPECT_TRUE(answers[24]["value"].is_null()) << "answered yes: a new game";
}

// Clearing the data leaves nothing of the old game on file: the recordings of earlier sessions,
// this session's own and the problem reports go with the save.
TEST(SimRunner, ClearingTheDataDeletesTheRecordingsAndProblemReports) {
  testing::TempDir temp;
  const std::filesystem::path data = temp.Path() / "data";
  const std::filesystem::path recording = temp.Path() / "now.oxreplay";
  const std::vector<std::filesystem::path> old = {
      data / "replays" / "20260228-090000.oxreplay",
      data / "oxbeam-report-20260228-091500.tar",
  };
  std::filesystem::create_directories(data / "replays");
  for (const std::filesystem::path& file : old) std::ofstream(file) << "an earlier game";
  std::ofstream(data / "notes.txt") << "not the game's";
  const std::string taps = DeveloperTaps();
  auto answers = RunSim(temp,
                        "store set 解锁所有建筑的点击区域 bool true\n"
                        "quit\n"
                        "launch\n"
                        "run 4\n"
                        "click UImain/Button_Setting\n"
                        "run 0.5\n" +
                            taps +
                            "click UIGM/objGMPanel/Bg/Connect/btnClearData\n"
                            "click UIGM/objGMPanel/ClearConfirm/Box/btnClear\n"
                            "run 0.1\n",
                        "--record " + recording.string());
  ASSERT_EQ(answers.size(), 17u);
  EXPECT_TRUE(answers[15]["ok"]) << answers[15];
  for (const std::filesystem::path& file : old) EXPECT_FALSE(std::filesystem::exists(file)) << file;
  EXPECT_FALSE(std::filesystem::exists(recording));
  EXPECT_TRUE(std::filesystem::exists(data / "notes.txt"));
}

// The display settings through the runner a player's script drives: chosen in the panel, drawn
// at once (the colour-blind-safe twin a widget is drawn with is in its "drawn"), kept for the
// next launch.
TEST(SimRunner, DisplaySettingsAreChosenInThePanelAndKept) {
  testing::TempDir temp;
  auto answers = RunSim(temp,
                        "store set GuideID新手引导 int 1\n"
                        "store set 解锁所有建筑的点击区域 bool true\n"
                        "quit\n"
                        "launch\n"
                        "run 4\n"
                        "click UImain/Button_Setting\n"
                        "run 1\n"
                        "click UISetting/Bg/TextSize/btnText125\n"
                        "click UISetting/Bg/ColorSafe/btnColorSafeOff\n"
                        "click UISetting/Bg/ReducedMotion/btnReducedMotionOff\n"
                        "ui UISetting\n"
                        "quit\n"
                        "launch\n"
                        "store get TextSize int\n"
                        "store get ColorSafe bool\n"
                        "store get ReducedMotion bool\n");
  ASSERT_EQ(answers.size(), 16u);
  for (int i : {7, 8, 9}) EXPECT_TRUE(answers[i]["ok"]) << answers[i].dump();
  std::map<std::string, keel::Json> widgets;
  for (const auto& w : answers[10]["widgets"]) widgets[w["name"]] = w;
  EXPECT_EQ(widgets["Bg/TextSize/btnText125"].value("drawn", ""), "Img_btn_green@safe");
  EXPECT_EQ(widgets["Bg/TextSize/btnText100"]["sprite"], "Img_btn_grey");
  EXPECT_TRUE(widgets.count("Bg/TextSize/btnText125/Chosen"));
  EXPECT_FALSE(widgets.count("Bg/TextSize/btnText100/Chosen"));
  EXPECT_EQ(answers[13]["value"], 125);
  EXPECT_EQ(answers[14]["value"], true);
  EXPECT_EQ(answers[15]["value"], true);
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

// The real game killed in the middle of a long run leaves a save the next launch reads.
TEST(SimRunner, KilledMidRunLeavesAReadableSave) {
  testing::TempDir temp;
  std::filesystem::path script = temp.Path() / "long.txt";
  // The first answer tells the test that frames (and their saves) have begun.
  std::ofstream(script) << "run 1\nrun 100000\n";
  std::string dataDir = (temp.Path() / "data").string();
  ASSERT_TRUE(testing::KillSimMidRun({"--data-dir", dataDir, "--script", script.string()}, 300));
  auto answers = RunSim(temp, "store get OfflineDate double\nlog\n");
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_TRUE(answers[0]["value"].is_number());
  for (const auto& line : answers[1]["lines"])
    EXPECT_EQ(line["text"].get<std::string>().find("damaged"), std::string::npos) << line;
}

// A price the wallet cannot pay reads without colour: the buy buttons of a site's upgrades carry
// a crossed badge ("mark" in ui) while the money is short, and lose it once the money is there,
// in the colour-blind-safe look as in the usual one.
TEST(SimRunner, AButtonTheWalletCannotPayCarriesAMarkAsWellAsItsGrey) {
  struct Case {
    const char* money;
    bool safe;
    bool payable;
  };
  for (const Case& c : {Case{"10", true, false}, Case{"10", false, false},
                        Case{"1000000", true, true}, Case{"1000000", false, true}}) {
    SCOPED_TRACE(std::string(c.money) + (c.safe ? " safe" : " usual"));
    testing::TempDir temp;
    auto answers =
        RunSim(temp, std::string("store set GuideID新手引导 int 1\n"
                                 "store set 解锁所有建筑的点击区域 bool true\n"
                                 "store set 木材采集区lv int 1\n"
                                 "store set MoneyLimit double 10000000\n"
                                 "store set Money double ") +
                         c.money + "\nstore set ColorSafe bool " + (c.safe ? "true" : "false") +
                         "\nquit\n"
                         "launch\n"
                         "run 4\n"
                         "camera 木材采集区\n"
                         "tap 木材采集区\n"
                         "run 1.5\n"
                         "ui BuildingUpgradeUI\n");
    ASSERT_EQ(answers.size(), 13u);
    int buttons = 0;
    for (const auto& w : answers[12]["widgets"]) {
      const std::string name = w["name"];
      if (!name.ends_with("/Button_buy")) continue;
      ++buttons;
      std::string drawn = w.value("drawn", w.value("sprite", ""));
      if (c.payable) {
        EXPECT_EQ(drawn, c.safe ? "Img_btn_green@safe" : "Img_btn_green") << name;
        EXPECT_FALSE(w.contains("mark")) << name << ": " << w.dump();
      } else {
        EXPECT_EQ(drawn, "Img_btn_locked") << name;
        EXPECT_EQ(w.value("mark", ""), "✕") << name;
      }
    }
    EXPECT_GT(buttons, 0) << answers[12].dump().substr(0, 400);
  }
}

}  // namespace
}  // namespace Oxbeam
