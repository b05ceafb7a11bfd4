// The autoplay bot: how it reads the screen, its options, its limits and its soft-lock report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "Bot.h"
#include "BotCommand.h"
#include "BotScreen.h"
#include "construction/SitePanelFixture.h"
#include "core/EventID.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/TaskData.h"
#include "support/FullFactory.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {

TEST(BotScreen, ReadsTheGamesNumberFormats) {
  struct Case {
    const char* shown;
    std::optional<double> amount;
  };
  const Case cases[] = {
      {"137", 137},
      {"1.25K", 1250},
      {"3.5M/m", 3.5e6},
      {"+20", 20},
      {"X40", 40},
      {"Lv.12", 12},
      {"2B", 2e9},
      {"-3", -3},
      {"Rank3", 3},
      {"∞", std::nullopt},
      {"Claim", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(ParseShownAmount(c.shown), c.amount);
  }
  EXPECT_EQ(ParseShownCounter("3/10"), std::make_pair(3.0, 10.0));
  EXPECT_EQ(ParseShownCounter("1.5K/2K"), std::make_pair(1500.0, 2000.0));
  EXPECT_EQ(ParseShownCounter("10/m"), std::nullopt);
  EXPECT_EQ(ParseShownCounter("12"), std::nullopt);
}

TEST(BotScreen, FindsRowsTailsAndPressableButtons) {
  keel::Json answer = keel::Json::parse(R"({"widgets":[
    {"name":"Bg/Header/CloseBtn","sprite":"x","interactable":true},
    {"name":"Bg/List/Content/Row[0]","sprite":"row"},
    {"name":"Bg/List/Content/Row[0]/Buy","interactable":false},
    {"name":"Bg/List/Content/Row[0]/Buy/Price","text":"1.5K"},
    {"name":"Bg/List/Content/Row[1]/Buy","interactable":true},
    {"name":"Bg/List/Content/Other/Name","text":"Other"},
    {"name":"Bg/List/ContentTitle","text":"not a row"},
    {"name":"Bg/Wallet/Money/Num","text":"42","fill":0.5}]})");
  BotPanel panel("StudyUI", "PopUI");
  panel.Read(answer);
  EXPECT_EQ(panel.Rows("Bg/List/Content"),
            (std::vector<std::string>{"Bg/List/Content/Row[0]", "Bg/List/Content/Row[1]",
                                      "Bg/List/Content/Other"}));
  EXPECT_FALSE(panel.CanPress("Bg/List/Content/Row[0]/Buy"));
  EXPECT_TRUE(panel.CanPress("Bg/List/Content/Row[1]/Buy"));
  EXPECT_FALSE(panel.CanPress("Bg/List/Content/Row[2]/Buy"));
  EXPECT_EQ(panel.Amount("Bg/List/Content/Row[0]/Buy/Price"), 1500);
  ASSERT_NE(panel.FindEnding("Money/Num"), nullptr);
  EXPECT_EQ(panel.FindEnding("Money/Num")->fill, 0.5);
  EXPECT_EQ(panel.FindEnding("oney/Num"), nullptr);  // whole names only
  EXPECT_EQ(panel.FindEnding("CloseBtn")->path, "Bg/Header/CloseBtn");
  EXPECT_EQ(panel.PathOf("Bg/Header/CloseBtn"), "StudyUI/Bg/Header/CloseBtn");
}

class BotPlay : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
    AddBotCommand(*script_, progress_);
  }
  keel::Json Do(const std::string& line) { return script_->Execute(line).value(); }
  std::unique_ptr<ScriptEngine> script_;
  std::ostringstream progress_;
};

TEST_F(BotPlay, RefusesOptionsItCannotKeep) {
  for (const char* line : {"bot --hours 0", "bot --hours -1", "bot --hours 9000",
                           "bot --until-stage 37", "bot --until-stage 0", "bot --until-stage 2.5",
                           "bot --stall-minutes 0", "bot --hours", "bot --fast"}) {
    SCOPED_TRACE(line);
    keel::Json answer = Do(line);
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find("usage: bot"), std::string::npos);
  }
  EXPECT_LT(Engine().GetTime().time, 1);  // nothing was played
}

TEST_F(BotPlay, StopsAtTheHourLimit) {
  keel::Json summary = Do("bot --hours 0.02");
  EXPECT_TRUE(summary["ok"]) << summary.dump();
  EXPECT_EQ(summary["result"], "time up");
  EXPECT_NEAR(summary["time"].get<double>(), 72, 3);
  EXPECT_GT(summary["actions"].get<int>(), 0);
}

// The full factory with every task of the last stage claimed, so only the stage chest is left:
// the bot opens it and is finished, unless told to play on (a soak outlives the chain), when it
// keeps the factory working until its hours are up.
TEST_F(BotPlay, PlaysOnPastTheChainsEndOnlyWhenAsked) {
  struct Case {
    const char* line;
    const char* result;
    double lowest, highest;  // seconds played
  };
  const Case cases[] = {{"bot --hours 0.1", "finished", 0, 120},
                        {"bot --hours 0.1 --play-on", "time up", 357, 363}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing::WriteFullFactory();
    GameEntry::GameData()->SetInt("任务阶段", Bot::kLastStage);
    GameEntry::GameData()->SetBool("玩家的所有任务已经完成了", false);
    for (TaskData task : TaskManager::Instance()->GetStateTaskDatasT(Bot::kLastStage))
      task.SetIsGetReward(true);
    Quit();
    Launch();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
    AddBotCommand(*script_, progress_);
    keel::Json summary = Do(c.line);
    EXPECT_TRUE(summary["ok"]) << summary.dump();
    EXPECT_EQ(summary["result"], c.result);
    EXPECT_EQ(summary["stage"], Bot::kLastStage + 1) << "the stage chest was not opened";
    EXPECT_GE(summary["time"].get<double>(), c.lowest);
    EXPECT_LE(summary["time"].get<double>(), c.highest);
    Quit();
    Launch();
  }
}

// No game progresses in its first seconds (the loading panel alone takes three): a stall limit
// shorter than that must end in the soft-lock report.
TEST_F(BotPlay, NoProgressEndsInASoftLockReport) {
  keel::Json summary = Do("bot --stall-minutes 0.04");
  EXPECT_FALSE(summary["ok"]);
  EXPECT_EQ(summary["result"], "soft-lock");
  EXPECT_NEAR(summary["time"].get<double>(), 2.4, 2.1);
  EXPECT_TRUE(summary["panels"].is_array());
  EXPECT_FALSE(summary["panels"].empty());
  EXPECT_TRUE(summary["taskBar"].is_object());
  EXPECT_TRUE(summary["lastActions"].is_array());
  EXPECT_NE(summary["error"].get<std::string>().find("no progress"), std::string::npos);
}

// The vault's next level waits for a research the bot cannot pay yet: it saves for it, and the
// research trees it then looks through are an ordinary look, not the task's errand, so they may
// not spend the savings (the first research of the timber yard or the sorter, of the 1000 in
// hand).
class BotSaving : public testing::SitePanelFixture {
 protected:
  void SetUp() override {
    SitePanelFixture::SetUp();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
    AddBotCommand(*script_, progress_);
  }
  std::unique_ptr<ScriptEngine> script_;
  std::ostringstream progress_;
};

TEST_F(BotSaving, TheResearchTheVaultWaitsForIsNotSpentOnOtherTrees) {
  Site("金库").SetCurrentLv(2);
  GameEntry::GameData()->SetInt("任务阶段", 7);  // its first task: the vault to level 3
  SetWallet(1000, 0);
  GameEntry::Event()->Send(EventID::RefreshTask);
  ASSERT_GT(Research("金库Ⅰ").Price, 1000);
  ASSERT_LE(Research("木材分拣Ⅰ").Price, 1000);
  keel::Json summary = script_->Execute("bot --hours 0.02 --trace").value();
  ASSERT_TRUE(summary["ok"]) << summary.dump();
  EXPECT_NE(progress_.str().find("the research the vault needs"), std::string::npos)
      << progress_.str();
  // Only the vault's own research may have started (the daily reward can pay for it).
  std::string studying = Data().StudyID();
  EXPECT_TRUE(studying.empty() || studying == "金库Ⅰ") << studying << "\n" << progress_.str();
}

// The runner's --bot: the summary is the last line, and a soft-lock is a failing exit status.
TEST(BotRunner, ExitStatusTellsASoftLockFromAFinishedRun) {
  testing::TempDir temp;
  struct Case {
    const char* options;
    int status;
    const char* result;
  };
  const Case cases[] = {{"--bot --hours 0.01", 0, "time up"},
                        {"--bot --stall-minutes 0.04", 1, "soft-lock"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    std::filesystem::path out = temp.Path() / "out.txt";
    std::string command = std::string(OXBEAM_SIM_BINARY) + " --data-dir \"" +
                          (temp.Path() / c.result).string() + "\" " + c.options + " > " +
                          out.string() + " 2>/dev/null < /dev/null";
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    std::ifstream in(out);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    keel::Json summary = keel::Json::parse(last);
    EXPECT_EQ(summary["cmd"], "bot");
    EXPECT_EQ(summary["result"], c.result);
  }
}

}  // namespace
}  // namespace Oxbeam
