// Whether the guide starts, a script that runs and completes it, and a new game that goes on
// without a runnable script, or after one that ends without completing the guide: the main
// screen opens and every site's tap area is unlocked.
#include <filesystem>
#include <fstream>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "engine/BoxCollider.h"
#include "guide/GuideManager.h"
#include "screens/GameManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// An otherwise empty panel, used only as something open that the guide has to wait for.
class SomePopUp : public UIBase {
 public:
  static constexpr const char* Name = "LvUI";
};

class Guide : public testing::GameFixture {
 protected:
  // Set in the constructor because googletest runs SetUp after it, and the fixture must know about
  // the new player by then.
  Guide() { newPlayer_ = true; }
  bool TapAreasUnlocked() {
    return GameEntry::GameData()->GetBool(UserData::AllTapAreasUnlocked, false);
  }
  // Counts error lines that begin with "guide 新手引导"; find must return 0, not just a match. Loader
  // errors, which start with "behaviour tree" or the file's path, are left out.
  int GuideErrors() {
    int n = 0;
    for (const keel::LogLine& line : keel::Log::Lines())
      n += line.level == keel::LogLevel::Error && line.text.find("guide 新手引导") == 0;
    return n;
  }
  // A new game on a copy of the assets whose guide script is script (none when null).
  void UseScript(const char* script) {
    // Gives each game its own save folder, save1, save2 and so on, so a later case in the same
    // test is a new player again.
    ++games_;
    std::filesystem::path assets = temp_.Path() / "assets";
    // A recursive copy without an overwrite option fails on files that already exist, so the
    // former copy is removed first.
    std::filesystem::remove_all(assets);
    std::filesystem::copy(OXBEAM_DEFAULT_ASSETS, assets, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(assets / "Guides");
    std::filesystem::path file = assets / "Guides" / "新手引导.json";
    // The copied assets may bring a guide script of their own. It is deleted so that a null script
    // really means none.
    std::filesystem::remove(file);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // session is created.
    if (script) std::ofstream(file) << script;
    session_ = std::make_unique<GameSession>(
        SessionOptions{assets, temp_.Path() / ("save" + std::to_string(games_)), 7}, clock_,
        device_);
  }
  int games_ = 0;
  // The state each way of ending the guide must lead to. An ASSERT in here leaves only this
  // helper, and the calling test goes on.
  void ExpectTheGuidesEnd() {
    ASSERT_NE(Panel("UImain"), nullptr);
    EXPECT_EQ(Panel("UImain")->Level(), UILevel::Common);
    EXPECT_EQ(Panel("UIGuideMask"), nullptr);
    EXPECT_TRUE(TapAreasUnlocked());
    EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
    EXPECT_FALSE(GameEntry::Guide()->IsInGuide);
    for (const char* site : {"木材采集区", "木材分拣", "木材流水线1", "木材流水线2", "木材龙门架",
                             "船坞", "钢铁采集区"}) {
      // Also finds sites that are switched off, so their tap areas are checked as well.
      keel::GameObject* object = Engine().GetScene().FindIncludingInactive(site);
      ASSERT_NE(object, nullptr) << site;
      const keel::Component* box = object->GetComponent<keel::BoxCollider>();
      ASSERT_NE(box, nullptr) << site;
      EXPECT_TRUE(box->Enabled()) << site;
    }
  }
};

TEST_F(Guide, NewGameWithoutScriptOpensTheMainScreenAndUnlocksTapAreas) {
  UseScript(nullptr);
  Launch();
  // Checked before loading has passed: the areas start locked, so their later unlocking is the
  // work of the guide's end.
  EXPECT_FALSE(TapAreasUnlocked());
  PassLoading();
  Frames(2);
  ExpectTheGuidesEnd();
  EXPECT_EQ(GuideErrors(), 1);
  // The next launch is a returning player's: the loading panel opens the main screen itself.
  Quit();
  keel::Log::Clear();
  Launch();
  PassLoading();
  Frames(2);
  EXPECT_NE(Panel("UImain"), nullptr);
  EXPECT_EQ(GuideErrors(), 0);
}

TEST_F(Guide, WaitsUntilNoPopUpIsOpen) {
  Launch();
  ASSERT_NE(OpenPanel<SomePopUp>(), nullptr);
  PassLoading();
  Frames(5);
  // The guide already counts as running while it is held back, but the main screen must not open
  // until the pop-up has closed.
  EXPECT_TRUE(GameEntry::Guide()->IsInGuide);
  EXPECT_EQ(Panel("UImain"), nullptr);
  GameEntry::UI()->CloseUI<SomePopUp>();
  Frames(2);
  EXPECT_NE(Panel("UImain"), nullptr);
}

TEST_F(Guide, CompletedGuideNeverStartsAgain) {
  Launch();
  // A value of 1 marks the guide as completed. Loading was not passed in this session, so the
  // guide is first considered after the relaunch.
  GameEntry::GameData()->SetInt("GuideID新手引导", 1);
  Quit();
  Launch();
  PassLoading();
  Frames(5);
  EXPECT_TRUE(GameEntry::GM()->isBeginGame);
  EXPECT_FALSE(GameEntry::Guide()->IsInGuide);
  EXPECT_TRUE(GameEntry::Guide()->dicGuides.empty());
  EXPECT_EQ(GuideErrors(), 0);
}

TEST_F(Guide, BrokenOrRefusedScriptIsLikeAMissingOne) {
  struct Case {
    const char* script;
    const char* problem;  // the first error line
  };
  // One script is not JSON, one has an unknown task and one lacks a required field. The second
  // starts with GuideStart, yet no guide mask may be left: a single bad node refuses the whole
  // script.
  const Case cases[] = {
      {"{\"root\": ", "Guides/新手引导.json is not valid JSON"},
      {R"({"root": {"type": "Sequence", "children": [{"type": "GuideStart"}, {"type": "Fly"}]}})",
       "behaviour tree 新手引导: unknown task type"},
      {R"({"root": {"type": "WaitTrue"}})", "behaviour tree 新手引导: field \"Key\""},
  };
  for (const Case& c : cases) {
    UseScript(c.script);
    keel::Log::Clear();
    Launch();
    PassLoading();
    Frames(2);
    ExpectTheGuidesEnd();
    EXPECT_EQ(GuideErrors(), 1) << c.script;
    // Keeps only the first error, which names the actual cause; the guide's own error line is
    // counted separately above.
    std::string first;
    for (const keel::LogLine& line : keel::Log::Lines())
      if (line.level == keel::LogLevel::Error && first.empty()) first = line.text;
    EXPECT_NE(first.find(c.problem), std::string::npos) << c.script << "\n" << first;
    // Ends the game before the next pass deletes and rewrites its assets.
    Quit();
  }
}

TEST_F(Guide, ScriptRunsForANewGameUntilItCompletesTheGuide) {
  UseScript(R"({"name": "新手引导", "root": {"type": "Sequence", "children": [
      {"type": "GuideStart"},
      {"type": "OpenMain"},
      {"type": "WaitTrue", "Key": "引导木头生成"},
      {"type": "YDFinishDeal"},
      {"type": "CompleteGuide"}]}})");
  Launch();
  PassLoading();
  Frames(2);
  EXPECT_TRUE(GameEntry::Guide()->IsInGuide);
  ASSERT_NE(Panel("UIGuideMask"), nullptr);
  EXPECT_NE(Panel("UImain"), nullptr);
  // Opening the main screen does not unlock the sites; they stay locked while the script waits.
  EXPECT_FALSE(TapAreasUnlocked());
  Run(2);
  EXPECT_TRUE(GameEntry::Guide()->IsInGuide) << "the script waits";
  GameEntry::GameData()->SetBool("引导木头生成", true);
  Frames(2);
  ExpectTheGuidesEnd();
  EXPECT_EQ(GuideErrors(), 0);
  // Completed: the next launch runs no script.
  Quit();
  keel::Log::Clear();
  Launch();
  PassLoading();
  Frames(2);
  EXPECT_EQ(Panel("UIGuideMask"), nullptr);
  // The log was cleared before this launch, so a start line could only come from the guide running
  // again.
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_EQ(line.text.find("guide 新手引导 starts"), std::string::npos);
}

TEST_F(Guide, ScriptThatEndsWithoutCompletingTheGuideStillEndsIt) {
  // The key was never set, so ChosePath fails, the Sequence stops and CompleteGuide is not
  // reached. By then the mask is open and the speed is 4, and the manager has to undo both.
  UseScript(R"({"root": {"type": "Sequence", "children": [
      {"type": "GuideStart"},
      {"type": "ChangeSpeed", "speed": 4},
      {"type": "ChosePath", "key": "never set"},
      {"type": "CompleteGuide"}]}})");
  Launch();
  PassLoading();
  Frames(3);
  ExpectTheGuidesEnd();
  EXPECT_EQ(GuideErrors(), 1);
  EXPECT_DOUBLE_EQ(Engine().GetTime().timeScale, 1) << "the script's speed-up ends with it";
}

}  // namespace
}  // namespace Oxbeam
