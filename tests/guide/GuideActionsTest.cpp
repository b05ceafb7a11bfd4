// The guide's script steps on the real game: flags, dialogs, the finger with its named
// operations, lifted interface targets and errors, camera moves and follows, the guide's start
// and end, time scales, and agents walking to path points.
#include <gtest/gtest.h>

#include <cmath>

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/NavMover.h"
#include "engine/Tweens.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/OperationRegistry.h"
#include "engine/bt/TreeLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOrder.h"
#include "factory/AIComponent.h"
#include "factory/BuildingManage.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "guide/GudeStep1.h"
#include "guide/GuideManager.h"
#include "guide/SharedAI.h"
#include "guide/UIDialog.h"
#include "guide/UIFinger.h"
#include "guide/UIGuideMask.h"
#include "guide/actions/GuideAction.h"
#include "guide/actions/GuideTargetTask.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

using keel::bt::TaskStatus;

// A component with an operation the finger can call by name.
class FingerProbe : public keel::Component {
 public:
  void Poke() { ++pokes; }
  int pokes = 0;
};

// The lambda runs during static initialisation, before main starts any test, so the operation is
// registered by the time a script names FingerProbe and Poke. Nothing reads the bool, hence the
// attribute.
[[maybe_unused]] const bool kProbeRegistered = [] {
  keel::bt::OperationRegistry::Default().Add<FingerProbe>("FingerProbe", "Poke",
                                                          &FingerProbe::Poke);
  return true;
}();

// Each test starts past the loading panel with a script-free holder available through Start.
// Scripts advance only while frames run, so a test decides exactly how many ticks a step gets.
class GuideSteps : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    Frames(2);
    // Cleared last, so the line counts in the tests leave out whatever the launch itself logged.
    keel::Log::Clear();
  }
  // Loads a script (one node, or a whole asset with "root") and runs it on a holder of its own,
  // one tick a frame from the next frame on.
  keel::bt::BehaviorTree* Start(const std::string& script, keel::GameObject* on = nullptr) {
    keel::Json j = keel::Json::parse(script);
    // A bare node such as {"type": "SetTrue"} becomes {"root": {...}}. A script that brings its
    // own "root", and perhaps "variables" beside it, is loaded as it stands.
    if (!j.contains("root")) j = keel::Json{{"root", j}};
    keel::bt::TreeLoadResult loaded = keel::bt::LoadTree(j, keel::bt::TaskRegistry::Default());
    // Each problem the loader reports fails the test, even if a tree could still be built from the
    // rest.
    for (const keel::bt::TreeProblem& p : loaded.problems) ADD_FAILURE() << p.text;
    if (!loaded.Loaded()) return nullptr;
    if (!on) on = Engine().GetScene().CreateObject("StepHolder");
    auto* runner = on->AddComponent<keel::bt::BehaviorTreeRunner>();
    // Read before the move below, which hands the tree to the runner and empties loaded.tree. The
    // returned pointer is for looking at the result, not for owning.
    keel::bt::BehaviorTree* tree = loaded.tree.get();
    runner->SetTree(std::move(loaded.tree));
    return tree;
  }
  // The press is held for one frame and released in the next, so the input code sees both changes.
  // A tap therefore also moves the game on by two frames.
  void TapAt(keel::Vec2 at) {
    Engine().GetInput().SetPointer(at, true);
    Frames(1);
    Engine().GetInput().SetPointer(at, false);
    Frames(1);
  }
  keel::Json Script(const std::string& line) {
    ScriptEngine script(*session_, &clock_, kFrame);
    return *script.Execute(line);
  }
  // Counts the log lines with this level and exactly this text; each comparison adds 0 or 1. A
  // line that merely contains the text does not count.
  int Lines(keel::LogLevel level, const std::string& text) {
    int n = 0;
    for (const keel::LogLine& line : keel::Log::Lines())
      n += line.level == level && line.text == text;
    return n;
  }
  GameDataManager& Save() { return *GameEntry::GameData(); }
  keel::Vec3 CameraPosition() { return GameEntry::Camera()->GetTransform().Position(); }
  // Stops quietly when the limit is used up, so a caller has to check the result afterwards to
  // tell an end from a timeout.
  void RunUntilFinished(keel::bt::BehaviorTree* tree, double limitSeconds) {
    for (int i = 0; i < limitSeconds / kFrame && !tree->IsFinished(); ++i) Frames(1);
  }
  // A button on the main screen, as the guide would point at one.
  keel::Button* AddMainButton(const std::string& name, int* presses) {
    // The new object becomes a child of the open main screen, which gives it the path "UImain/"
    // plus its name for Click and for a script's targetName.
    keel::GameObject* main = Panel("UImain")->GetGameObject();
    keel::GameObject* object = Engine().GetScene().CreateObject(name, main);
    object->AddComponent<keel::RectTransform>()->sizeDelta = {200, 100};
    object->AddComponent<keel::Image>();
    auto* button = object->AddComponent<keel::Button>();
    // The listener keeps the pointer, not the number, so the caller's counter has to live as long
    // as the button can be pressed.
    button->onClick.AddListener([presses] { ++*presses; });
    return button;
  }
};

// The table ticks each tree by hand, without a runner, so status and flag are those after exactly
// one tick. Only the last part goes through frames.
TEST_F(GuideSteps, FlagStepsReadAndWriteTheSave) {
  struct Case {
    const char* script;
    int before;   // the flag "k" before the step (-1: not in the save)
    bool bought;  // the player has bought a first upgrade item
    TaskStatus status;
    int after;  // the flag after one tick (-1: still not in the save)
  };
  // WaitTrue passes on a stored 1 only: with 2 it keeps running and leaves the 2 alone. ChosePath
  // never waits; a flag that is 0 or absent fails at once. StopYD succeeds either way, but turns 1
  // into 0 only while no first item has been bought.
  const Case cases[] = {
      {R"({"type": "SetTrue", "Key": "k"})", -1, false, TaskStatus::Success, 1},
      {R"({"type": "WaitTrue", "Key": "k"})", 1, false, TaskStatus::Success, 1},
      {R"({"type": "WaitTrue", "Key": "k"})", 2, false, TaskStatus::Running, 2},
      {R"({"type": "WaitTrue", "Key": "k"})", -1, false, TaskStatus::Running, -1},
      {R"({"type": "ChosePath", "key": "k"})", 1, false, TaskStatus::Success, 1},
      {R"({"type": "ChosePath", "key": "k"})", 0, false, TaskStatus::Failure, 0},
      {R"({"type": "ChosePath", "key": "k"})", -1, false, TaskStatus::Failure, -1},
      {R"({"type": "StopYD", "key": "k"})", 1, false, TaskStatus::Success, 0},
      {R"({"type": "StopYD", "key": "k"})", 1, true, TaskStatus::Success, 1},
  };
  for (const Case& c : cases) {
    // All cases share one key, so it is removed first; otherwise a case with before = -1 would
    // find the value the previous case left.
    Save().DeleteKey("k");
    if (c.before >= 0) Save().SetInt("k", c.before);
    Save().SetBool("引导玩家完成任务", c.bought);
    keel::bt::TreeLoadResult loaded = keel::bt::LoadTree(
        keel::Json{{"root", keel::Json::parse(c.script)}}, keel::bt::TaskRegistry::Default());
    ASSERT_TRUE(loaded.Loaded()) << c.script;
    EXPECT_EQ(loaded.tree->Tick(), c.status) << c.script << " on " << c.before;
    // HasKey keeps an absent flag (-1) apart from a stored 0, which GetInt alone might not show.
    EXPECT_EQ(Save().HasKey("k") ? Save().GetInt("k") : -1, c.after)
        << c.script << " on " << c.before;
  }
  // A wait passes at the first tick after the flag is set.
  Save().DeleteKey("k");
  keel::bt::BehaviorTree* wait = Start(R"({"type": "WaitTrue", "Key": "k"})");
  Frames(3);
  EXPECT_FALSE(wait->IsFinished());
  Save().SetBool("k", true);
  Frames(1);
  EXPECT_EQ(wait->Result(), TaskStatus::Success);
}

TEST_F(GuideSteps, DialogShowsEachMessageAndEndsAfterTheLastTap) {
  keel::bt::BehaviorTree* tree =
      Start(R"({"type": "ShowDialog", "Key": ["钱不够了", "钻石不够了"]})");
  // The fade takes about 0.2 s and the typing 2 s, so after 2.4 s the message is complete and the
  // tap below moves on instead of only finishing the text.
  Run(2.4);  // fade-in and typing
  ASSERT_NE(Panel("UIDialog"), nullptr);
  EXPECT_EQ(Panel("UIDialog")->Level(), UILevel::CanvasPanel);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), "Not enough money");
  TapAt({270, 480});
  // The dialog is already up, so the second message needs just its typing time.
  Run(2.1);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), "Not enough diamonds");
  // A fully typed last message does not end the step; it still waits for the player's tap.
  EXPECT_FALSE(tree->IsFinished());
  TapAt({270, 480});
  Frames(1);
  EXPECT_EQ(tree->Result(), TaskStatus::Success);
  EXPECT_EQ(Panel("UIDialog"), nullptr);
}

TEST_F(GuideSteps, FingerOnTheTimberYardOpensItsPanel) {
  struct Case {
    const char* operation;
    SitePanel panel;
    bool marksOpened;  // sets "引导打开木材采集区建造弹窗完成"
    int level;         // the yard's level when the tutorial opens it
  };
  // At level 0 the yard is built, which also sets the opened flag; at level 1 it is upgraded, and
  // the flag must stay unset.
  for (const Case& c : {Case{"OpenBuilding", SitePanel::Build, true, 0},
                        Case{"OpenUpgrade", SitePanel::Upgrade, false, 1}}) {
    Save().DeleteKey(GudeStep1::kOpenedFlag);
    GameEntry::Data()->GetBuildingTData("木材采集区")->SetCurrentLv(c.level);
    // The opener is shared by the whole program, not held by the session. It is swapped for a
    // counter here and put back at the end of the pass, before opened goes out of scope.
    std::function<void()> saved = BuildingManage::PanelOpener(c.panel);
    int opened = 0;
    BuildingManage::SetPanelOpener(c.panel, [&] { ++opened; });
    // The camera move comes first, because the finger marks a world point and the tap below needs
    // the yard in view.
    keel::Json script = keel::Json::parse(R"({"type": "Sequence", "children": [
        {"type": "Move2Pos", "targetName": "木材采集区", "offset": [0, 0, -43.3], "size": 30},
        {"type": "ShowUIFinger", "targetName": "木材采集区", "isWorldPoint": true,
         "className": "GudeStep1"}]})");
    // Both cases share the script; only the operation of the second child, the finger step,
    // differs.
    script["children"][1]["apiName"] = c.operation;
    keel::bt::BehaviorTree* tree = Start(script.dump());
    Run(2);
    ASSERT_NE(Panel("UIFinger"), nullptr) << c.operation;
    keel::Json tap = Script("tap 木材采集区");
    ASSERT_TRUE(tap["ok"]) << tap.dump();
    Run(1);
    EXPECT_EQ(opened, 1) << c.operation;
    // The operation has to hand the site's name to BuildingManage too, not just open a panel.
    EXPECT_EQ(BuildingManage::Instance()->hitname, "木材采集区");
    EXPECT_EQ(Save().GetBool(GudeStep1::kOpenedFlag), c.marksOpened) << c.operation;
    keel::Vec3 view =
        Engine().GetScene().Find("木材采集区/CameraPos")->GetTransform().LocalPosition();
    EXPECT_NEAR(keel::Vec3::Distance(CameraPosition(), view), 0, 0.01f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_EQ(Panel("UIFinger"), nullptr);
    BuildingManage::SetPanelOpener(c.panel, saved);
    // The counter opened no real panel, so the open state is cleared by hand before the next case
    // starts.
    BuildingManage::Instance()->isopen = false;
  }
}

TEST_F(GuideSteps, FingerThatCannotWorkLogsWhyAndLetsTheGuideGoOn) {
  struct Case {
    const char* target;
    const char* className;
    const char* apiName;
    const char* error;
    double seconds;  // until the step gives up
  };
  // The first three cases find their target but not the class, the operation or an object with
  // that component, and give up at once. The last has no target at all; since one may still
  // appear, it is looked for until the time limit.
  const Case cases[] = {
      {"木材采集区", "NoSuchClass", "OpenBuilding", "不存在名为:NoSuchClass的类", 0},
      {"木材采集区", "GudeStep1", "Fly", "GudeStep1中不存在名为:Fly的接口", 0},
      {"木材分拣", "GudeStep1", "OpenBuilding", "不存在包含GudeStep1的对象", 0},
      {"引导木头", "GudeStep1", "OpenBuilding", "找不到名为:引导木头的对象",
       GuideTargetTask::kMissingTargetSeconds},
  };
  for (const Case& c : cases) {
    keel::Log::Clear();
    keel::Json node = {{"type", "ShowUIFinger"},
                       {"targetName", c.target},
                       {"className", c.className},
                       {"apiName", c.apiName}};
    keel::bt::BehaviorTree* tree = Start(node.dump());
    if (c.seconds > 0) {
      // Half a second before the limit the step must still be running without an error. The Run(1)
      // below then ends half a second past the limit.
      Run(c.seconds - 0.5);
      EXPECT_FALSE(tree->IsFinished()) << c.error << ": the step waits for its target";
      EXPECT_EQ(Lines(keel::LogLevel::Error, c.error), 0) << c.error;
    }
    Run(1);
    // Success and not Failure: a Sequence stops at a failed child, so a failure here would cut off
    // the rest of the guide.
    EXPECT_EQ(tree->Result(), TaskStatus::Success) << c.error;
    // Exactly one line, so the error is not repeated on each tick of the wait.
    EXPECT_EQ(Lines(keel::LogLevel::Error, c.error), 1) << c.error;
    EXPECT_EQ(Panel("UIFinger"), nullptr) << c.error;
  }
}

// A step that finished without its work may have owed a later wait its flag (a skipped finger
// never opened the panel whose button sets it): once a step has been skipped, waits give up
// after the same limit as a missing target, so the guide always reaches its end. Without a
// skip a wait waits as long as it takes.
TEST_F(GuideSteps, AfterASkippedStepAWaitGivesUpSoTheGuideEnds) {
  const double limit = GuideTargetTask::kMissingTargetSeconds;
  for (bool skipped : {true, false}) {
    SCOPED_TRACE(skipped ? "after a skipped step" : "nothing skipped");
    // The first pass sets "end", so both flags are removed before the second pass can read them.
    Save().DeleteKey("k");
    Save().DeleteKey("end");
    keel::Log::Clear();
    keel::Json steps = keel::Json::array();
    // This button's panel is not open, so the finger step uses up its whole time limit and
    // finishes without having shown anything.
    if (skipped)
      steps.push_back({{"type", "ShowUIFinger"},
                       {"targetName", "BuildUI/Bg/Button_unlock"},
                       {"maskType", "UIItem"}});
    steps.push_back({{"type", "WaitTrue"}, {"Key", "k"}});
    steps.push_back({{"type", "SetTrue"}, {"Key", "end"}});
    keel::bt::BehaviorTree* tree =
        Start(keel::Json{{"type", "Sequence"}, {"children", steps}}.dump());
    // With a skip, the finger takes one limit and the wait a second one, so this stops one second
    // before 2 * limit. Without a skip it stops one second before limit.
    Run(limit + (skipped ? limit : 0) - 1);
    EXPECT_FALSE(Save().GetBool("end", false)) << "the wait waits for its flag at first";
    // With a skip this ends at 2 * limit + 1, just after the wait gave up. Without one it ends at
    // 4 * limit + 1, and the wait must still be holding the script.
    Run(2 + (skipped ? 0 : 3 * limit));
    EXPECT_EQ(Save().GetBool("end", false), skipped);
    EXPECT_EQ(tree->IsFinished(), skipped);
    // The path names child 1 because the skipped finger is child 0. Without the skip the wait
    // itself is child 0, and no such line may appear.
    EXPECT_EQ(Lines(keel::LogLevel::Warning,
                    "guide step WaitTrue at /root/children/1 stops waiting for k: an earlier "
                    "step finished without its work"),
              skipped ? 1 : 0);
  }
}

TEST_F(GuideSteps, InterfaceTargetIsLiftedAndItsOwnTapsCount) {
  // The guide mask covers the main screen, so a click on the button gets through only while the
  // step has lifted it.
  GameEntry::UI()->OpenUI<UIGuideMask>(UILevel::CanvasPanel);
  keel::bt::BehaviorTree* tree = Start(R"({"type": "ShowUIFinger", "targetName": "UImain/btnProbe",
      "maskType": "UIItem", "className": "FingerProbe", "apiName": "Poke", "clickTimes": 2})");
  Run(1);  // the target is not there yet: the step waits for it
  int presses = 0;
  keel::Button* button = AddMainButton("btnProbe", &presses);
  auto* probe = button->GetGameObject()->AddComponent<FingerProbe>();
  // It slides in, as the buttons of a pop-up do while it opens: the finger waits till it rests.
  keel::Transform& t = button->GetGameObject()->GetTransform();
  // The tween starts from where the button was created, so a finger placed too early would point
  // at a spot the button has since left.
  keel::DoLocalMove(t, t.LocalPosition() + keel::Vec3{120, 80, 0}, 0.4);
  Frames(6);
  EXPECT_EQ(Panel("UIFinger"), nullptr);
  Run(0.5);
  ASSERT_NE(Panel("UIFinger"), nullptr);
  // The local origin of btnFinger is the fingertip. It has to meet the centre of the button where
  // it came to rest, within half a pixel.
  keel::Vec2 tip = UI().LocalToScreenPoint(Widget("UIFinger/btnFinger"), {0, 0});
  keel::Vec2 centre = UI().ScreenRectOf(button->GetGameObject()).Center();
  EXPECT_NEAR(tip.x, centre.x, 0.5f);
  EXPECT_NEAR(tip.y, centre.y, 0.5f);
  auto* lifted = button->GetGameObject()->GetComponent<keel::SortingOrder>();
  ASSERT_NE(lifted, nullptr);
  // The step adds this component to the target itself. Its order puts the button above the masks,
  // so the button can take presses.
  EXPECT_EQ(lifted->sortingOrder, 550);
  // The hand is drawn over the element it points at.
  int elementAt = -1, handAt = -1, index = 0;
  // Items later in the draw list are painted over earlier ones. An index left at -1 means the
  // object was not drawn at all, which the two checks below rule out for both the element and the
  // hand.
  for (const keel::UIDrawItem& item : UI().DrawList()) {
    if (item.object == button->GetGameObject()) elementAt = index;
    if (item.object == Widget("UIFinger/btnFinger/Hand/Index")) handAt = index;
    ++index;
  }
  EXPECT_GE(elementAt, 0);
  EXPECT_GT(handAt, elementAt);
  EXPECT_TRUE(Click("UImain/btnProbe")) << "above the masks";
  // One press does two things: the button's own listener runs and the step calls Poke. With
  // clickTimes 2 the finger stays for another.
  EXPECT_EQ(presses, 1) << "the element does what it always does";
  EXPECT_EQ(probe->pokes, 1);
  EXPECT_NE(Panel("UIFinger"), nullptr) << "one tap of two";
  // The hand reaches below the element; a press there is no tap of the element, so it counts
  // for nothing (the element's own work would not be done).
  keel::Vec2 palm = UI().LocalToScreenPoint(Widget("UIFinger/btnFinger"), {20, -150});
  // Makes sure the chosen point lies outside the button; otherwise the press below would rightly
  // count and prove nothing.
  ASSERT_FALSE(UI().ScreenRectOf(button->GetGameObject()).Contains(palm));
  TapAt(palm);
  EXPECT_EQ(probe->pokes, 1);
  EXPECT_NE(Panel("UIFinger"), nullptr);
  // The fingertip rests on the element; a press there reaches it.
  TapAt(UI().LocalToScreenPoint(Widget("UIFinger/btnFinger"), {0, 0}));
  Frames(1);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(probe->pokes, 2);
  EXPECT_EQ(tree->Result(), TaskStatus::Success);
  EXPECT_EQ(Panel("UIFinger"), nullptr);
  // The step takes away the SortingOrder it added, which is what puts the button back under the
  // mask.
  EXPECT_EQ(button->GetGameObject()->GetComponent<keel::SortingOrder>(), nullptr);
  // The one listener left is the press counter from AddMainButton.
  EXPECT_EQ(button->onClick.Count(), 1u) << "the step's listener is gone";
  EXPECT_FALSE(Click("UImain/btnProbe")) << "back under the guide mask";
}

TEST_F(GuideSteps, CameraGlidesFollowsAndLetsGo) {
  int moneyEvents = 0;
  // The script names its arrival event by the number "20", and this listener expects it as
  // RefreshMoney. It captures a local variable, so it is unregistered before the test returns.
  GameEntry::Event()->Register(EventID::RefreshMoney, this,
                               [&](int, const EventParams&) { ++moneyEvents; });
  keel::GameObject* cart = Engine().GetScene().CreateObject("GuideCart");
  cart->GetTransform().SetPosition({10, 0, 10});
  keel::bt::BehaviorTree* tree = Start(R"({"type": "Sequence", "children": [
      {"type": "Move2Pos", "targetName": "木材分拣", "offset": [0, 0, -43.3], "size": 25,
       "onReachEventKey": "20"},
      {"type": "SetTrue", "Key": "arrived"},
      {"type": "CameraFollow", "targetName": "GuideCart", "offset": [1, 5, -40], "size": 15},
      {"type": "SetTrue", "Key": "following"},
      {"type": "WaitTrue", "Key": "letGo"},
      {"type": "CancelCameraFollow"}]})");
  // Three frames are too few for the glide, so the SetTrue behind it must not have run yet.
  Frames(3);
  EXPECT_FALSE(Save().GetBool("arrived")) << "the step ends on arrival";
  Run(3);
  ASSERT_TRUE(Save().GetBool("arrived"));
  EXPECT_EQ(moneyEvents, 1);
  Run(3);
  ASSERT_TRUE(Save().GetBool("following"));
  // The follow step has already finished, yet the camera must still track the cart: following
  // outlasts the step that began it, until CancelCameraFollow.
  cart->GetTransform().SetPosition({20, 0, 30});
  Frames(1);
  keel::Vec3 at = CameraPosition();
  // The cart at (20, 0, 30) plus the offset (1, 5, -40) gives x = 21 and z = -10. The height does
  // not follow that sum, which would be 5; it is expected at 80.
  EXPECT_NEAR(at.x, 21, 1e-3);
  EXPECT_NEAR(at.y, 80, 1e-3);
  EXPECT_NEAR(at.z, -10, 1e-3);
  // The size of the follow step, 15, has replaced the 25 of the earlier move.
  EXPECT_FLOAT_EQ(GameEntry::Camera()->GetCamera()->orthographicSize, 15);
  Save().SetBool("letGo", true);
  Frames(2);
  EXPECT_EQ(tree->Result(), TaskStatus::Success);
  // If the camera still followed, x would become 40 + 1 = 41.
  cart->GetTransform().SetPosition({40, 0, 30});
  Frames(1);
  EXPECT_NEAR(CameraPosition().x, 21, 1e-3) << "the camera stays where it was";
  GameEntry::Event()->UnRegister(EventID::RefreshMoney, this);
}

TEST_F(GuideSteps, MoveToTheViewOfASiteEndsThere) {
  keel::bt::BehaviorTree* tree =
      Start(R"({"type": "Move2Pos", "targetName": "木材分拣", "offset": [0, 0, -43.3013],
                "size": 25})");
  // This comes back after 5 s even if the camera never arrives, so the result is asserted before
  // the position is compared.
  RunUntilFinished(tree, 5);
  ASSERT_EQ(tree->Result(), TaskStatus::Success);
  // The site's view is the local position of its CameraPos child, compared directly with the
  // camera's world position.
  keel::Vec3 view = Engine().GetScene().Find("木材分拣/CameraPos")->GetTransform().LocalPosition();
  EXPECT_NEAR(keel::Vec3::Distance(CameraPosition(), view), 0, 0.01f);
  EXPECT_FLOAT_EQ(GameEntry::Camera()->GetCamera()->orthographicSize, 25);
}

TEST_F(GuideSteps, StartAndCompleteShowTheMaskAndReportTheGuide) {
  // Marks the guide as not completed in the save, so that the check at the end can only be met by
  // CompleteGuide.
  Save().SetInt("GuideID新手引导", 0);
  ads_.tracked.clear();
  // GuideStart gets the guide's name and CompleteGuide the number 0; both must lead to the same
  // guide. The wait between them keeps the mask up long enough to be looked at.
  keel::bt::BehaviorTree* tree = Start(R"({"type": "Sequence", "children": [
      {"type": "GuideStart", "GuideID": "新手引导"},
      {"type": "WaitTrue", "Key": "done"},
      {"type": "CompleteGuide", "GuideID": 0}]})");
  Frames(2);
  ASSERT_NE(Panel("UIGuideMask"), nullptr);
  EXPECT_EQ(Panel("UIGuideMask")->Level(), UILevel::CanvasPanel);
  Save().SetBool("done", true);
  Frames(2);
  EXPECT_EQ(tree->Result(), TaskStatus::Success);
  EXPECT_EQ(Panel("UIGuideMask"), nullptr);
  EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
  using Tracked = TestAdService::Tracked;
  std::vector<Tracked> guideEvents;
  for (const Tracked& t : ads_.tracked)
    if (t.name.rfind("guide_", 0) == 0) guideEvents.push_back(t);
  // Comparing whole vectors checks the order and the number of reports as well as their content.
  EXPECT_EQ(guideEvents, (std::vector<Tracked>{{"guide_start", {"guideName", "新手引导"}},
                                               {"guide_complete", {"guideName", "新手引导"}}}));
}

TEST_F(GuideSteps, TimeScaleStepsKeepTheScaleInRange) {
  struct Case {
    const char* script;
    double scale;
    bool warned;
  };
  // A missing scale means 1, and 0 is allowed without a warning. Out-of-range values are brought
  // to the nearest end and reported: -2 becomes 0, and 1e9 becomes kMaxGuideTimeScale.
  const Case cases[] = {
      {R"({"type": "SetTimescale", "scale": 3})", 3, false},
      {R"({"type": "ChangeSpeed", "speed": 0.5})", 0.5, false},
      {R"({"type": "ChangeSpeed", "speed": 0})", 0, false},
      {R"({"type": "SetTimescale"})", 1, false},
      {R"({"type": "SetTimescale", "scale": -2})", 0, true},
      {R"({"type": "ChangeSpeed", "speed": 1e9})", kMaxGuideTimeScale, true},
  };
  for (const Case& c : cases) {
    keel::Log::Clear();
    Engine().SetTimeScale(1);
    keel::bt::TreeLoadResult loaded = keel::bt::LoadTree(
        keel::Json{{"root", keel::Json::parse(c.script)}}, keel::bt::TaskRegistry::Default());
    ASSERT_TRUE(loaded.Loaded()) << c.script;
    EXPECT_EQ(loaded.tree->Tick(), TaskStatus::Success) << c.script;
    EXPECT_DOUBLE_EQ(Engine().GetTime().timeScale, c.scale) << c.script;
    bool warned = false;
    // Only warnings that mention the time scale count; other log lines do not disturb the result.
    for (const keel::LogLine& line : keel::Log::Lines())
      warned |= line.level == keel::LogLevel::Warning &&
                line.text.find("time scale") != std::string::npos;
    EXPECT_EQ(warned, c.warned) << c.script;
  }
  // The last case leaves the highest scale behind, so normal speed is restored.
  Engine().SetTimeScale(1);
}

TEST_F(GuideSteps, SeekWalksTheAgentToAPointAndSendsItsEvent) {
  std::vector<std::string> sent;
  GameEntry::Event()->Register(EventID::RefreshTask, this,
                               [&](int, const EventParams& p) { sent.push_back(ParamText(p, 0)); });
  // Both ends are nodes of the game's own point network, so the walk uses a route that really
  // exists there.
  PointNode* from = GameEntry::Point()->FindNode("木材采集区人生成点0");
  PointNode* to = GameEntry::Point()->FindNode("木材采集区存放点0");
  ASSERT_TRUE(from && to);
  keel::GameObject* walker = Engine().GetScene().CreateObject("GuideWalker");
  walker->GetTransform().SetPosition(from->Position());
  walker->AddComponent<keel::NavMover>();
  auto* agent = walker->AddComponent<AIComponent>();
  agent->OnCreate("GuideWalker");
  // The script runs elsewhere and reaches the agent through its variable.
  keel::bt::BehaviorTree* tree = Start(R"({
      "variables": {"walker": {"type": "Component"}},
      "root": {"type": "Seek", "TargetId": "木材采集区存放点0", "PathRange": "All",
               "EventID": "RefreshTask", "Params": ["arrived"], "agent": {"var": "walker"}}})");
  // Start only attaches the tree, and ticks begin with the next frame. Setting the variable here
  // is therefore early enough for the first tick to find the agent.
  tree->GetBlackboard().Set("walker", SharedAI(agent).Get());
  Run(1);
  EXPECT_FALSE(tree->IsFinished());
  // The event belongs to the arrival, so nothing may be sent while the agent is still on its way.
  EXPECT_TRUE(sent.empty());
  RunUntilFinished(tree, 20);
  EXPECT_EQ(tree->Result(), TaskStatus::Success);
  EXPECT_LT(keel::Vec3::Distance(walker->GetTransform().Position(), to->Position()), 0.1f);
  EXPECT_EQ(sent, std::vector<std::string>{"arrived"});

  // A script on an object without an agent.
  keel::Log::Clear();
  // Without an agent variable the step looks on the object that runs it, and StepHolder has no
  // AIComponent. Unlike a finger step that cannot work, Seek then fails.
  keel::bt::BehaviorTree* lost = Start(R"({"type": "Seek", "TargetId": "木材采集区存放点0"})");
  Frames(2);
  EXPECT_EQ(lost->Result(), TaskStatus::Failure);
  EXPECT_EQ(Lines(keel::LogLevel::Error, "不存在AIComponent组建，无法使用Seek行为"), 1);
  // The listener writes to the local vector sent, so it must be gone before the test returns.
  GameEntry::Event()->UnRegister(EventID::RefreshTask, this);
}

}  // namespace
}  // namespace Oxbeam
