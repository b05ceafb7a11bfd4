// The developer panel's commands as a tester types them: numbers are checked and clamped with a
// log line, the task position, the advertisement switch, hiding the interface, clearing data,
// handing the analytics file and the log over.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "ScriptEngine.h"
#include "core/GameDataManager.h"
#include "core/LocalizationManager.h"
#include "core/UserData.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "factory/SiteNames.h"
#include "platform/FileOffer.h"
#include "platform/LocalAdService.h"
#include "rewards/RewardFixture.h"
#include "rewards/SDKManager.h"
#include "rewards/TestSDK.h"
#include "screens/BackButton.h"
#include "screens/UIGM.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {

// True when the save file holds a value under key.
bool Holds(const std::filesystem::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  bool found = false;
  // Opened read-only, so the look neither creates a missing file nor changes one that is there. A
  // file that won't open, or one without the kv table, answers false just as an absent key does.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM kv WHERE key = ?", -1, &stmt, nullptr) == SQLITE_OK) {
      // SQLite counts parameters from 1, -1 lets it measure the text up to its terminating zero,
      // and SQLITE_TRANSIENT makes it take its own copy.
      sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      found = sqlite3_step(stmt) == SQLITE_ROW;
    }
    // Finalizing a null statement does nothing, so this also suits a failed prepare. It must come
    // before the close, because sqlite3_close refuses a connection that still has open statements.
    sqlite3_finalize(stmt);
  }
  // Runs after a failed open too: SQLite normally hands back a handle even then, and it has to be
  // released.
  sqlite3_close(db);
  return found;
}

// Starts its tests with the developer panel open, after proving that the button refuses a player.
// Enter works one command through the real widgets, and Warned looks in the log for what the
// command said about it.
class DeveloperPanel : public testing::RewardFixture {
 protected:
  void SetUp() override {
    RewardFixture::SetUp();
    gm_ = UIGM::Instance;
    ASSERT_NE(gm_, nullptr);
    // Must come before UnlockDeveloperEntry, after which the same click is expected to work.
    EXPECT_FALSE(Click("UIGM/btnGM")) << "players get no entry to the developer panel";
    EXPECT_FALSE(gm_->IsGMPanelShown());
    UnlockDeveloperEntry();
    ASSERT_TRUE(Click("UIGM/btnGM"));
    ASSERT_TRUE(gm_->IsGMPanelShown());
  }
  // Types into the field as a tester does (click it, type), then presses the command's button.
  void Enter(const std::string& field, const std::string& text, const std::string& command) {
    ScriptEngine script(*session_, &clock_, kFrame);
    // A failed ASSERT in this helper leaves only the helper; the calling test goes on with its
    // next line.
    ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/" + field));
    // Empties what an earlier Enter may have left, so that the command reads the new text alone.
    // With an empty text the field simply stays empty, which is how the "" case below reaches the
    // command.
    Widget("UIGM/objGMPanel/Bg/Connect/" + field)->GetComponent<keel::InputField>()->SetText("");
    keel::Json typed = *script.Execute("type \"" + text + "\"");
    ASSERT_TRUE(typed["ok"].get<bool>()) << typed.dump();
    ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/" + command));
  }
  // Matches the beginning of a line only, as rfind from position 0 can find nothing further in.
  // Lines stay in the log until it is cleared, so clear it before the action whose warning is
  // wanted.
  bool Warned(const std::string& start) {
    for (const keel::LogLine& line : keel::Log::Lines())
      if (line.level == keel::LogLevel::Warning && line.text.rfind(start, 0) == 0) return true;
    return false;
  }
  UIGM* gm_ = nullptr;
};

TEST_F(DeveloperPanel, MoneyAndDiamondsAreCheckedAndClamped) {
  data_->SetMoney(500);
  // Adding the difference brings the count to exactly 7 whatever it was: from 10 it adds -3.
  data_->AddDiamond(7 - data_->Diamond());
  struct Case {
    const char* field;
    const char* command;
    const char* text;
    double money, diamonds;
    bool warned;
  };
  // The rows share one wallet, so their order matters: each expects what the rows before it left.
  // "-20" is clamped to 0 with a warning, and money stays 0 from there on; "2.5" is refused for
  // diamonds, which keep their 7, though money takes 1234.5. A plain "0" is a valid amount and
  // gives no warning.
  for (Case c : {Case{"Money", "btnSetMoney", "abc", 500, 7, true},
                 Case{"Money", "btnSetMoney", "1234.5", 1234.5, 7, false},
                 Case{"Money", "btnSetMoney", "-20", 0, 7, true},
                 Case{"Diamond", "btnSetDiamond", "2.5", 0, 7, true},
                 Case{"Diamond", "btnSetDiamond", "", 0, 7, true},
                 Case{"Diamond", "btnSetDiamond", "-3", 0, 0, true},
                 Case{"Diamond", "btnSetDiamond", "40", 0, 40, false},
                 Case{"Diamond", "btnSetDiamond", "0", 0, 0, false}}) {
    // Without this a warning from the row before would count for the current one.
    keel::Log::Clear();
    Enter(c.field, c.text, c.command);
    EXPECT_EQ(data_->Money(), c.money) << c.field << " " << c.text;
    EXPECT_EQ(data_->Diamond(), c.diamonds) << c.field << " " << c.text;
    EXPECT_EQ(Warned("开发者面板:"), c.warned) << c.field << " " << c.text;
  }
  // "0" is what the last row of the table set.
  EXPECT_EQ(TextOf("UImain/Top/DiamondBar/Text_Diamond"), "0") << "the wallet shows the change";
}

TEST_F(DeveloperPanel, TaskPositionMarksEarlierTasksAndStagesStayInRange) {
  Enter("TaskID", "5", "btnSetTaskID");
  // Position 5 makes tasks 1 to 4 completed and leaves 5 to 8 open: the task at the position is
  // the current one, not a finished one.
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(data_->GetTaskData("task_" + std::to_string(i))->IsCompleted(), i < 5) << i;
  // Setting the position also has to save the stage that the task belongs to, so the saved number
  // is compared with the task's own StateID.
  int stage = data_->GetTaskData("task_5")->StateID;
  EXPECT_EQ(GameEntry::GameData()->GetInt(UserData::TaskStateID, 0), stage);
  EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/txtTaskID"), "Current task ID: task_5");

  keel::Log::Clear();
  // The number is clamped, not refused: the position lands on task 290, so 289 counts as completed
  // and 290 is still to be done.
  Enter("TaskID", "9999", "btnSetTaskID");
  EXPECT_TRUE(Warned("开发者面板:任务ID"));
  EXPECT_TRUE(data_->GetTaskData("task_289")->IsCompleted());
  EXPECT_FALSE(data_->GetTaskData("task_290")->IsCompleted());

  // The stage command reads the same TaskID field. Stages run from 1 to 36, so 40 is saved as 36
  // and 0 as 1, while 7 is kept.
  for (auto [text, saved] : {std::pair{"40", 36}, std::pair{"0", 1}, std::pair{"7", 7}}) {
    Enter("TaskID", text, "btnChangeStateId");
    EXPECT_EQ(GameEntry::GameData()->GetInt(UserData::TaskStage, 0), saved) << text;
  }
  GameEntry::GameData()->SetInt(UserData::TaskStage, 3);
  Enter("TaskID", "x3", "btnChangeStateId");
  EXPECT_EQ(GameEntry::GameData()->GetInt(UserData::TaskStage, 0), 3) << "refused";
}

TEST_F(DeveloperPanel, AdvertisementSwitchMakesTheNextRewardedViewGrantAtOnce) {
  // With advertisements set to fail, a grant cannot come from a watched one.
  ads_.outcome = TestAdService::Outcome::Fail;
  ASSERT_TRUE(GameEntry::SDK()->AdOpen());
  EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/Connect/btnAds/Label"), "Ad(ON)");
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnAds"));
  EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/Connect/btnAds/Label"), "Ad(OFF)");
  bool granted = false;
  // No frame is run before the check, so the callback has to come before ShowRewardAds returns.
  // The lambda holds granted by reference.
  GameEntry::SDK()->ShowRewardAds(AdsType::JL_MoreMoney, [&](bool ok) { granted = ok; });
  EXPECT_TRUE(granted);
  EXPECT_TRUE(ads_.rewardedShown.empty());
}

TEST_F(DeveloperPanel, HidingTheInterfaceKeepsThePanelReachable) {
  // Gives the alpha of the first drawn item with that name, or -1 when none is drawn. This keeps
  // "drawn fully transparent" apart from "not in the draw list".
  auto alphaOf = [this](const std::string& object) {
    for (const keel::UIDrawItem& item : UI().DrawList())
      if (item.object->Name() == object) return item.alpha;
    return -1.0f;
  };
  ASSERT_GT(alphaOf("Num_money"), 0.9f);
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnHideUI"));
  // Hiding works through alpha: the item must still be in the draw list, since a missing one would
  // read as -1.
  EXPECT_EQ(alphaOf("Num_money"), 0);
  EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/Connect/btnHideUI/Label"), "Show UI");
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnHideUI"));
  EXPECT_GT(alphaOf("Num_money"), 0.9f);
}

TEST_F(DeveloperPanel, MainScreenToggle) {
  // One button works both ways. It belongs to UIGM and not to UImain, so it is still there for the
  // second click after the main screen has closed.
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnMainUI"));
  EXPECT_EQ(Panel("UImain"), nullptr);
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/Connect/btnMainUI"));
  EXPECT_NE(Panel("UImain"), nullptr);
}

// Clearing the data asks once; "no", the back button and hiding the panel keep everything;
// "yes" wipes the save and its backup and ends the app.
TEST_F(DeveloperPanel, ClearingDataAsksFirstThenWipesTheSaveAndItsBackup) {
  GameEntry::SDK()->SetProxy(std::make_unique<TestSDK>());
  data_->SetMoney(1234);
  ASSERT_TRUE(Engine().GetStore().Backup());
  const std::filesystem::path backup = Engine().GetStore().BackupPath();
  // Shows that the backup really held the money beforehand; otherwise finding none in it after the
  // wipe would prove nothing.
  ASSERT_TRUE(Holds(backup, UserData::Money));
  const std::string ask = "UIGM/objGMPanel/Bg/Connect/btnClearData";
  const std::string question = "UIGM/objGMPanel/ClearConfirm";
  // Run after each way of declining. The question's widget has to exist still, as it is hidden and
  // not destroyed.
  auto kept = [&](const char* how) {
    EXPECT_FALSE(Engine().QuitRequested()) << how;
    EXPECT_EQ(data_->Money(), 1234) << how;
    EXPECT_TRUE(std::filesystem::exists(backup)) << how;
    EXPECT_FALSE(Widget(question)->ActiveInHierarchy()) << how;
  };
  ASSERT_TRUE(Click(ask));
  EXPECT_TRUE(Widget(question)->ActiveInHierarchy());
  EXPECT_EQ(TextOf(question + "/Box/Title"), "Clear all data?");
  EXPECT_FALSE(Click("UIGM/objGMPanel/Bg/Connect/btnSetMoney")) << "the question covers the panel";
  ASSERT_TRUE(Click(question + "/Box/btnCancel"));
  kept("answered no");
  ASSERT_TRUE(Click(ask));
  EXPECT_TRUE(BackButton::Press());
  kept("the back button");
  EXPECT_TRUE(gm_->IsGMPanelShown()) << "the back button answered the question only";
  ASSERT_TRUE(Click(ask));
  // Hiding the panel with the question open has to dismiss the question, so that it isn't waiting
  // there when the panel comes back.
  gm_->HideGMPanel();
  gm_->ShowGMPanel();
  kept("the panel hidden and shown again");

  ASSERT_TRUE(Click(ask));
  ASSERT_TRUE(Click(question + "/Box/btnClear"));
  // Clearing only requests the end; the session runs until QuitIfRequested. The key is gone from
  // the live data already.
  EXPECT_TRUE(Engine().QuitRequested());
  EXPECT_FALSE(GameEntry::GameData()->HasKey(UserData::Money));
  EXPECT_TRUE(session_->QuitIfRequested());
  EXPECT_FALSE(session_->Running());
  int saves = 0;
  // Looked at after the session has ended, so progress written back on the way out would be found
  // as well. The loop takes in the save, its backup and other files whose names begin with
  // save.db.
  for (const auto& entry : std::filesystem::directory_iterator(temp_.Path())) {
    std::string name = entry.path().filename().string();
    // The -wal and -shm files are SQLite's companions to a database and can't be opened as one.
    if (name.rfind("save.db", 0) != 0 || name.ends_with("-wal") || name.ends_with("-shm")) continue;
    ++saves;
    EXPECT_FALSE(Holds(entry.path(), UserData::Money)) << name << " keeps the old progress";
  }
  // Guards against a loop that matched no file and so checked nothing.
  EXPECT_GE(saves, 1);
}

// The analytics lines and the log go to the developer: handed over where the front-end can (the
// browser's downloads), named with their place where it cannot, and a file not there is said.
TEST_F(DeveloperPanel, DownloadHandsTheAnalyticsFileAndTheLogOver) {
  LocalAdService local(temp_.Path());
  RecordingFileOffer offer;
  // Puts the platform back even when an ASSERT leaves the test early. Being declared after local
  // and offer, it is destroyed before them, so the platform never keeps a pointer to a dead
  // object.
  struct Restore {
    AdService* ads;
    ~Restore() {
      keel::Log::CloseFile();
      Platform::SetFileOffer(nullptr);
      Platform::SetAdService(ads);
    }
  } restore{&ads_};
  Platform::SetAdService(&local);
  Platform::SetFileOffer(&offer);
  const std::string button = "UIGM/objGMPanel/Bg/Connect/btnDownload";
  const std::string tip = "UIGM/objGMPanel/Bg/txtTips";

  ASSERT_TRUE(Click(button));
  EXPECT_TRUE(offer.offered.empty()) << "nothing tracked and no log file: nothing to offer";
  EXPECT_EQ(TextOf(tip), "还没有统计, 日志文件");

  local.TrackEvent("level_up", {"level", "3"});
  std::string why;
  // The event above and the opened log bring both files into being, which the next click needs in
  // order to offer them.
  ASSERT_TRUE(keel::Log::OpenFile(temp_.Path() / "oxbeam.log", 1, &why)) << why;
  offer.handsOver = true;
  ASSERT_TRUE(Click(button));
  // An ASSERT, because the lines after it index both entries.
  ASSERT_EQ(offer.offered.size(), 2u);
  EXPECT_EQ(offer.offered[0].file, temp_.Path() / "analytics.jsonl");
  EXPECT_EQ(offer.offered[0].name, "analytics.jsonl");
  EXPECT_EQ(offer.offered[1].file, temp_.Path() / "oxbeam.log");
  EXPECT_EQ(offer.offered[1].name, "oxbeam.log");
  EXPECT_EQ(TextOf(tip), "已下载:analytics.jsonl, oxbeam.log");

  // The same two files are there but the front-end cannot take them, so the tip names their folder
  // first and then the files.
  offer.handsOver = false;
  ASSERT_TRUE(Click(button));
  EXPECT_EQ(TextOf(tip), "文件在" + temp_.Path().string() + ":analytics.jsonl, oxbeam.log");
}

TEST_F(DeveloperPanel, SpeedSliderSetsTheTimeScale) {
  auto* slider = Widget("UIGM/objGMPanel/Bg/speed")->GetComponent<keel::Slider>();
  // Moving the slider is enough; no command button applies the speed.
  slider->SetValue(4);
  EXPECT_EQ(Engine().GetTime().timeScale, 4);
  EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/txtSpeed"), "Game speed: 4");
  ASSERT_TRUE(Click("UIGM/objGMPanel/Bg/btnClose"));
  EXPECT_FALSE(gm_->IsGMPanelShown());
}

// The labels the panel writes itself read in the player's language, as its buttons do.
TEST_F(DeveloperPanel, ItsOwnLabelsAndTipsAreInThePlayersLanguage) {
  struct Case {
    LanguageCode language;
    const char* speed;
    const char* task;
    const char* money;
  };
  for (const Case& c :
       {Case{LanguageCode::English, "Game speed: 2", "Current task ID: task_3", "Money set: 1234"},
        Case{LanguageCode::Russian, "Скорость: 2", "Текущее задание: task_3", "Деньги: 1234"}}) {
    GameEntry::Localization()->ChangeLanguage(c.language);
    // The panel is open from SetUp or from the pass before, so it is hidden and opened again after
    // the language change, as a tester would come back to it.
    gm_->HideGMPanel();
    ASSERT_TRUE(Click("UIGM/btnGM"));
    Widget("UIGM/objGMPanel/Bg/speed")->GetComponent<keel::Slider>()->SetValue(2);
    EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/txtSpeed"), c.speed);
    Enter("TaskID", "3", "btnSetTaskID");
    EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/txtTaskID"), c.task);
    Enter("Money", "1234", "btnSetMoney");
    EXPECT_EQ(TextOf("UIGM/objGMPanel/Bg/txtTips"), c.money);
  }
}

}  // namespace
}  // namespace Oxbeam
