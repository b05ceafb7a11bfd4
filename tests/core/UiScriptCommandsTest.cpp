// The script commands for the interface on the real game: ui, click (through the real pointer
// routing, so covered, hidden and missing widgets answer ok false) and tap.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// The script engine gets the fixture's own session and clock, so a "run" command advances the same
// game that Launch() started, and script commands can be mixed with direct calls on the scene.
class UiCommands : public testing::GameFixture {
 protected:
  // The result is dereferenced unchecked, so pass only lines that produce an answer.
  keel::Json Do(const std::string& line) { return *script_->Execute(line); }
  void SetUp() override {
    // The base set-up comes first because the script engine is built on *session_.
    GameFixture::SetUp();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
  }
  std::unique_ptr<ScriptEngine> script_;
};

TEST_F(UiCommands, PanelsAndTheirWidgets) {
  Launch();
  keel::Json panels = Do("ui");
  ASSERT_TRUE(panels["ok"]);
  ASSERT_EQ(panels["panels"].size(), 1u);
  EXPECT_EQ(panels["panels"][0]["name"], "LoadingUI");
  EXPECT_EQ(panels["panels"][0]["level"], "PopUI");
  Do("run 1.5");
  keel::Json loading = Do("ui LoadingUI");
  // Without this flag a missing bar would skip the checks in the loop and the test would still
  // pass.
  bool sawBar = false;
  for (const keel::Json& w : loading["widgets"])
    if (w["name"] == "jd") {
      sawBar = true;
      EXPECT_GT(w["fill"].get<double>(), 0.3);
      EXPECT_LT(w["fill"].get<double>(), 1.0);
    }
  EXPECT_TRUE(sawBar);
  EXPECT_FALSE(Do("ui NoSuchPanel")["ok"]);
}

TEST_F(UiCommands, ClickReachesOnlyVisibleUncoveredWidgets) {
  Launch();
  OpenPanel<UImain>(UILevel::Common);
  int clicks = 0;
  keel::GameObject* bar = Widget("UImain/Top/GoldBar");
  ASSERT_NE(bar, nullptr);
  // The button belongs to the test, so clicks counts exactly the presses that get through to the
  // bar.
  bar->AddComponent<keel::Button>()->onClick.AddListener([&] { ++clicks; });

  keel::Json covered = Do("click UImain/Top/GoldBar");
  EXPECT_FALSE(covered["ok"]) << "the loading panel lies above the main screen";
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Do("click LoadingUI/jd")["ok"]) << "a bar is not pressable";
  EXPECT_FALSE(Do("click UImain/Top/Nothing")["ok"]);

  // Loading takes about three seconds, so 3.2 is enough to uncover the main screen; the same path
  // that was refused above now works.
  Do("run 3.2");
  EXPECT_TRUE(Do("click UImain/Top/GoldBar")["ok"]);
  EXPECT_EQ(clicks, 1);
  // An index is decimal digits that name a row; anything else names no widget and presses none.
  for (const char* path : {"UImain/Top[1e30]/GoldBar", "UImain/Top[18446744073709551616]/GoldBar",
                           "UImain/Top[-1]/GoldBar", "UImain/Top[]/GoldBar", "UImain/Top[0x0]"}) {
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number holds; if
    // it wrapped to 0 it would press the real bar. Checking clicks as well as ok catches a command
    // that refuses but still presses.
    EXPECT_FALSE(Do(std::string("click ") + path)["ok"]) << path;
    EXPECT_EQ(clicks, 1) << path;
  }
  // The valid index shows that the refusals above come from the index text and not from the
  // bracket form.
  EXPECT_TRUE(Do("click UImain/Top[0]/GoldBar")["ok"]);
  EXPECT_EQ(clicks, 2);
  // The object and its button still exist, so this refusal is about visibility and not about a
  // missing path.
  bar->SetActive(false);
  EXPECT_FALSE(Do("click UImain/Top/GoldBar")["ok"]);
  EXPECT_EQ(clicks, 2);
}

// A press at a widget's screen point as `ui` gives it reaches what lies there, as a finger does.
TEST_F(UiCommands, PressAtTheScreenPointUiGivesForAWidget) {
  Launch();
  // The main screen is opened by the loading panel's close, so Widget() finds the bar without an
  // OpenPanel call.
  Do("run 3.2");
  int clicks = 0;
  keel::GameObject* bar = Widget("UImain/Top/GoldBar");
  ASSERT_NE(bar, nullptr);
  bar->AddComponent<keel::Button>()->onClick.AddListener([&] { ++clicks; });
  keel::Json main = Do("ui UImain");
  keel::Json at;
  for (const keel::Json& w : main["widgets"])
    if (w["name"] == "Top/GoldBar") at = w;
  // If no widget matched, at is still null and holds no "x"; stopping here avoids reading
  // coordinates from nothing.
  ASSERT_TRUE(at.contains("x")) << main.dump();
  keel::Vec2 centre = UI().ScreenRectOf(bar).Center();
  // The bar's pivot is its centre.
  EXPECT_NEAR(at["x"].get<double>(), centre.x, 0.1);
  EXPECT_NEAR(at["y"].get<double>(), centre.y, 0.1);
  // The numbers go back as `ui` printed them, so the test covers the round trip a script would
  // make.
  keel::Json press = Do("press " + at["x"].dump() + " " + at["y"].dump());
  EXPECT_TRUE(press["ok"]) << press.dump();
  EXPECT_EQ(clicks, 1);
  // Covers missing, off-screen, non-numeric and surplus arguments; the final count shows that none
  // of them pressed anything.
  for (const char* refused : {"press", "press 10", "press -1 10", "press 10 99999", "press x 10",
                              "press nan 10", "press 1 2 3"}) {
    EXPECT_FALSE(Do(refused)["ok"]) << refused;
  }
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiCommands, TapProjectsThroughTheMainCamera) {
  Launch();
  // The ground point in the middle of the view.
  keel::GameObject* probe = Engine().GetScene().CreateObject("Probe");
  probe->GetTransform().SetPosition({22, 0, 8});
  keel::Json during = Do("tap Probe");
  ASSERT_TRUE(during["ok"]) << during.dump();
  // ok only says that the object could be projected onto the screen; overUI says whether the
  // interface takes the press, so both can be true.
  EXPECT_TRUE(during["overUI"]) << "the loading panel takes the press";
  Do("run 3.2");
  keel::Json after = Do("tap Probe");
  EXPECT_FALSE(after["overUI"]);
  // 270 is the middle of a screen 540 wide.
  EXPECT_NEAR(after["x"].get<double>(), 270, 1);
  EXPECT_FALSE(Do("tap NoSuchObject")["ok"]);
}

TEST_F(UiCommands, FindAndTapASite) {
  Launch();
  // Both values go in before loading ends. A site's level is saved under its ID followed by "lv",
  // so the next command makes this site level 1, which find then reports.
  Do("store set 解锁所有建筑的点击区域 bool true");
  Do("store set 木材采集区lv int 1");
  Do("run 3.2");
  keel::Json site = Do("find 木材采集区");
  ASSERT_TRUE(site["ok"]) << site.dump();
  EXPECT_TRUE(site["active"]);
  EXPECT_EQ(site["count"], 1);
  EXPECT_EQ(site["components"]["WoodCollect"]["level"], 1);
  EXPECT_TRUE(site["components"]["WoodCollect"]["tapArea"]);
  EXPECT_EQ(site["position"][0].get<double>(), 51.0);
  // find works on any object in the scene, but tap needs a point inside the current view.
  EXPECT_FALSE(Do("tap 木材采集区")["ok"]) << "out of the first view";
  Do("store set 木材分拣lv int 1");
  // The level was changed in a running game, so a few frames pass before the site is tapped.
  Do("run 0.1");
  keel::Json tap = Do("tap 木材分拣");
  ASSERT_TRUE(tap["ok"]) << tap.dump();
  EXPECT_EQ(tap["hit"], "木材分拣");
  EXPECT_TRUE(tap["opening"]);
  EXPECT_FALSE(Do("find 没有这个")["ok"]);
}

}  // namespace
}  // namespace Oxbeam
