// The guide's panels on the real game: the dialog's fade, typing and two-tap rule, the finger's
// placement, mask types, tap count and cut-out, and the guide mask that takes every other press.
#include <gtest/gtest.h>

#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOrder.h"
#include "guide/UIDialog.h"
#include "guide/UIFinger.h"
#include "guide/UIGuideMask.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class GuidePanels : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
  }
  // A press and release at a screen point, as a player's finger.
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
  // The key names a text, not the text itself: "钱不够了" shows up as "Not enough money".
  UIDialog* OpenDialog(const std::string& key) {
    auto data = std::make_shared<UIDialogData>();
    data->Key = key;
    return OpenPanel<UIDialog>(UILevel::CanvasPanel, data);
  }
  UIFinger* OpenFinger(std::shared_ptr<UIFingerData> data) {
    return OpenPanel<UIFinger>(UILevel::CanvasPanel, std::move(data));
  }
  // The result is in screen pixels, the same space TapAt and ScreenOf use.
  keel::Vec2 ScreenCentreOf(const std::string& path) {
    return UI().ScreenRectOf(Widget(path)).Center();
  }
  // Moves the camera to a site's own view, as the guide does before pointing at it.
  void LookAt(const std::string& site) {
    keel::GameObject* pos = Engine().GetScene().Find(site)->Find("CameraPos");
    bool reached = false;
    GameEntry::Camera()->Move2Pos(pos->GetTransform().LocalPosition(), 30, [&] { reached = true; });
    // Waits for the camera's own arrival callback, for at most 600 frames, so that later screen
    // positions are taken from a camera at rest.
    for (int i = 0; i < 600 && !reached; ++i) Frames(1);
    ASSERT_TRUE(reached);
  }
  // Projects the object through the main camera and drops the depth, leaving a point that can be
  // compared with interface positions.
  keel::Vec2 ScreenOf(const std::string& sceneObject) {
    keel::Camera* camera = keel::Camera::Main(Engine().GetScene());
    keel::Vec3 p = camera->WorldToScreenPoint(
        Engine().GetScene().Find(sceneObject)->GetTransform().Position());
    return {p.x, p.y};
  }
};

TEST_F(GuidePanels, DialogFadesInThenTypesItsMessageInRealTime) {
  Engine().SetTimeScale(0);  // the guide may stop the game's time; the dialog still plays
  UIDialog* dialog = OpenDialog("钱不够了");
  ASSERT_NE(dialog, nullptr);
  // A tap during the fade is ignored altogether: it neither completes the message nor counts as
  // the tap that lets the guide go on.
  TapAt({270, 480});  // before the fade-in has finished
  EXPECT_FALSE(dialog->IsComplete);
  EXPECT_FALSE(dialog->CanNext);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), "");
  Run(0.2);
  EXPECT_FLOAT_EQ(dialog->Dialog->alpha, 1);
  Run(1.0);  // half of the default two seconds
  std::string half = TextOf("UIDialog/Dialog/txtMsg");
  const std::string full = "Not enough money";
  // The full text has 16 characters, so these bounds accept 5 to 11 of them, around the 8 expected
  // at half time.
  EXPECT_GT(half.size(), 4u);
  EXPECT_LT(half.size(), full.size() - 4);
  // What is shown must be the beginning of the message, not just any text of the right length.
  EXPECT_EQ(full.compare(0, half.size(), half), 0) << half;
  EXPECT_FALSE(dialog->IsComplete);
  // Together with the runs above this is 2.3 s, just past 0.2 s of fading and 2 s of typing.
  Run(1.1);
  EXPECT_TRUE(dialog->IsComplete);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), full);
  EXPECT_EQ(TextOf("UIDialog/Dialog/Next/txtNext"), "Tap to continue");
  EXPECT_FALSE(dialog->CanNext) << "nobody has tapped yet";
}

TEST_F(GuidePanels, FirstTapShowsTheWholeMessageAndTheSecondLetsTheGuideGoOn) {
  UIDialog* dialog = OpenDialog("钱不够了");
  // Past the fade but well inside the typing, the only stretch in which a tap completes the text.
  Run(0.5);
  ASSERT_FALSE(dialog->IsComplete);
  TapAt({100, 100});
  EXPECT_TRUE(dialog->IsComplete);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), "Not enough money");
  EXPECT_FALSE(dialog->CanNext);
  TapAt({100, 100});
  EXPECT_TRUE(dialog->CanNext);

  // A new message starts the cycle over: both flags fall back and the hint to go on is hidden
  // until the text is complete.
  dialog->ShowMsg("钻石不够了");
  EXPECT_FALSE(dialog->CanNext);
  EXPECT_FALSE(dialog->IsComplete);
  EXPECT_FALSE(Widget("UIDialog/Dialog/Next")->ActiveSelf());
  Run(2.1);
  EXPECT_EQ(TextOf("UIDialog/Dialog/txtMsg"), "Not enough diamonds");
  // The taps spent on the first message do not carry over to this one.
  EXPECT_FALSE(dialog->CanNext);
}

TEST_F(GuidePanels, FingerCallsBackOnEachTapAndClosesAfterTheLast) {
  int calls = 0;
  auto data = std::make_shared<UIFingerData>();
  data->OnClick = [&] { ++calls; };
  data->ClickTimes = 3;
  data->Offset = {0, -200, 0};  // frame and finger apart, so either can be clicked
  ASSERT_NE(OpenFinger(data), nullptr);
  Frames(1);
  EXPECT_FALSE(GameEntry::Camera()->IsEnableCameraTouch()) << "the finger holds the camera";
  for (int tap = 1; tap <= 3; ++tap) {
    // The second tap goes to the frame and the others to the hand, which shows that both feed the
    // same count.
    ASSERT_TRUE(Click(tap == 2 ? "UIFinger/Fouce" : "UIFinger/btnFinger")) << tap;
    EXPECT_EQ(calls, tap);
    // The panel has to be gone after exactly the third tap, neither earlier nor later.
    EXPECT_EQ(Panel("UIFinger") == nullptr, tap == 3) << tap;
  }
  // The finger's hold on the camera ends with the panel.
  EXPECT_TRUE(GameEntry::Camera()->IsEnableCameraTouch()) << "no pop-up is left open";
}

TEST_F(GuidePanels, FingerOnASceneObjectIsTappedThroughItsFrameAndNowhereElse) {
  LookAt("木材采集区");
  int calls = 0;
  auto data = std::make_shared<UIFingerData>();
  data->OnClick = [&] { ++calls; };
  // With IsWorldPoint set, the finger itself turns this scene position into a place on the screen,
  // so the camera has to stand still first.
  data->Pos = Engine().GetScene().Find("木材采集区")->GetTransform().Position();
  data->IsWorldPoint = true;
  data->Offset = {40, -60, 0};
  UIFinger* finger = OpenFinger(data);
  Frames(1);
  keel::Vec2 site = ScreenOf("木材采集区");
  // The frame sits on the site itself; the offset moves only the hand.
  keel::Vec2 frame = ScreenCentreOf("UIFinger/Fouce");
  EXPECT_NEAR(frame.x, site.x, 0.5f);
  EXPECT_NEAR(frame.y, site.y, 0.5f);
  // Offsets are in interface units and the checks in pixels. At a scale factor of 0.5, an offset
  // of (40, -60) would be (20, -30) pixels.
  float s = UI().ScaleFactor();
  keel::Vec2 tip = UI().LocalToScreenPoint(Widget("UIFinger/btnFinger"), {0, 0});
  EXPECT_NEAR(tip.x, site.x + 40 * s, 0.5f) << "the fingertip sits at the offset from the target";
  EXPECT_NEAR(tip.y, site.y - 60 * s, 0.5f);
  // The stored position has become a flat interface position, so no scene depth is left in it.
  EXPECT_EQ(finger->Data().Pos.z, 0);

  TapAt({20, 20});  // on the darkened part of the screen
  EXPECT_TRUE(UI().IsPointerOverUI()) << "the mask takes the press, the scene does not";
  EXPECT_EQ(calls, 0);
  // The command presses at the site's place on the screen. The frame lies there, so the press
  // counts for the finger.
  keel::Json inside = Script("tap 木材采集区");
  ASSERT_TRUE(inside["ok"]) << inside.dump();
  EXPECT_EQ(calls, 1) << "the player taps the highlighted site";
  EXPECT_EQ(Panel("UIFinger"), nullptr);
}

TEST_F(GuidePanels, MaskTypeDecidesDarkeningFrameAndCutOut) {
  struct Case {
    UIFingerType type;
    bool mask, frame, cutOut;
  };
  // None keeps the frame but does not darken the screen. UIItem darkens it without frame or
  // cut-out, as a lifted element is drawn above the mask anyway.
  for (const Case& c :
       {Case{UIFingerType::Mask, true, true, true}, Case{UIFingerType::None, false, true, false},
        Case{UIFingerType::UIItem, true, false, false}}) {
    auto data = std::make_shared<UIFingerData>();
    data->MaskType = c.type;
    UIFinger* finger = OpenFinger(data);
    ASSERT_NE(finger, nullptr);
    Run(0.3);
    int type = static_cast<int>(c.type);
    EXPECT_EQ(Widget("UIFinger/Mask")->ActiveSelf(), c.mask) << type;
    EXPECT_EQ(Widget("UIFinger/Fouce")->ActiveSelf(), c.frame) << type;
    EXPECT_TRUE(Widget("UIFinger/btnFinger")->ActiveSelf()) << type;
    // Checked for None as well, whose Mask object is off: the type switches the object and leaves
    // its colour alone.
    EXPECT_NEAR(finger->Mask->color.a, UIFinger::kMaskAlpha, 1e-4) << type;
    // Stays false when the mask is not in the draw list at all, which is the right answer for
    // None.
    bool holed = false;
    for (const keel::UIDrawItem& item : UI().DrawList())
      if (item.image == finger->Mask) holed = item.holed;
    EXPECT_EQ(holed, c.cutOut) << type;
    // Closed before the next pass, so each type is seen on a newly opened finger.
    GameEntry::UI()->CloseUI(finger);
    Frames(1);
  }
}

TEST_F(GuidePanels, FingerNearTheRightEdgePointsFromTheOtherSide) {
  keel::Vec2 screen = Engine().ScreenSize();
  // One point in the middle and one 40 pixels from the right edge, where an unmirrored hand would
  // leave the screen.
  for (float x : {screen.x / 2, screen.x - 40}) {
    auto data = std::make_shared<UIFingerData>();
    // Pos is in interface units, so the pixel position is converted first.
    data->Pos = GameEntry::Util()->ScreenPointToUIPoint(nullptr, {x, screen.y / 2});
    UIFinger* finger = OpenFinger(data);
    Frames(1);
    keel::ScreenRect hand = UI().ScreenRectOf(Widget("UIFinger/btnFinger"));
    EXPECT_GE(hand.xMin, 0) << x;
    EXPECT_LE(hand.xMax, screen.x) << x;
    keel::Vec2 tip = UI().LocalToScreenPoint(Widget("UIFinger/btnFinger"), {0, 0});
    EXPECT_NEAR(tip.x, x, 0.5f) << "the fingertip stays on the point";
    // A negative x scale flips the hand around the fingertip, which is why the tip can stay on the
    // point while the rest moves to the other side.
    bool mirrored = Widget("UIFinger/btnFinger")->GetTransform().LocalScale().x < 0;
    EXPECT_EQ(mirrored, x > screen.x / 2) << x;
    GameEntry::UI()->CloseUI(finger);
    Frames(1);
  }
}

TEST_F(GuidePanels, GuideMaskTakesEveryPressButALiftedTarget) {
  GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
  // A button of the main screen, as the guide would point at one.
  keel::GameObject* main = Panel("UImain")->GetGameObject();
  keel::GameObject* button = Engine().GetScene().CreateObject("btnTarget", main);
  button->AddComponent<keel::RectTransform>()->sizeDelta = {200, 100};
  button->AddComponent<keel::Image>();
  int pressed = 0;
  button->AddComponent<keel::Button>()->onClick.AddListener([&] { ++pressed; });
  // Shows that the button can be pressed before the mask opens, so the failed click later is due
  // to the mask.
  ASSERT_TRUE(Click("UImain/btnTarget"));
  EXPECT_EQ(pressed, 1);

  OpenPanel<UIGuideMask>(UILevel::CanvasPanel);
  Frames(1);
  EXPECT_FALSE(Click("UImain/btnTarget")) << "covered by the guide mask";
  EXPECT_EQ(pressed, 1);
  TapAt({20, 20});
  EXPECT_TRUE(UI().IsPointerOverUI()) << "a press on the scene lands on the mask";

  auto data = std::make_shared<UIFingerData>();
  data->MaskType = UIFingerType::UIItem;
  data->Pos = GameEntry::Util()->ScreenPointToUIPoint(nullptr, ScreenCentreOf("UImain/btnTarget"));
  OpenFinger(data);
  // Set by hand here, with the same order the guide's finger step gives its target. It lifts the
  // button above both the guide mask and the finger's own mask.
  button->AddComponent<keel::SortingOrder>()->sortingOrder = 550;
  Frames(1);
  EXPECT_TRUE(Click("UImain/btnTarget")) << "drawn above the masks, it takes the press";
  EXPECT_EQ(pressed, 2);
}

}  // namespace
}  // namespace Oxbeam
