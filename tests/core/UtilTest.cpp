// Panel animations in real time, vibration through the device and its switch, delayed calls in
// game time, and the coordinate conversions between the scene and the interface.
#include <gtest/gtest.h>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// These tests call the utilities directly on a launched game, using plain objects in place of real
// panels.
class UtilOnGame : public testing::GameFixture {
 protected:
  keel::GameObject* Background() {
    keel::GameObject* bg = Engine().GetScene().CreateObject("Bg", UI().Root());
    // The height of 800 is used again in the off-screen distance below, so change both together.
    bg->AddComponent<keel::RectTransform>()->sizeDelta = {600, 800};
    return bg;
  }
};

TEST_F(UtilOnGame, PanelAnimationsRunInRealTimeAndEndWhereTheySay) {
  Launch();
  // With game time stopped, the animations can only advance on real time.
  Engine().SetTimeScale(0);
  keel::GameObject* bg = Background();
  Util* util = GameEntry::Util();
  int done = 0;
  util->DoScale(bg)->OnComplete([&] { ++done; });
  // No frame has run yet: DoScale() sets the starting alpha and scale at once. The object was made
  // without a CanvasGroup, so the call must also have added one.
  EXPECT_FLOAT_EQ(bg->GetComponent<keel::CanvasGroup>()->alpha, 1);
  EXPECT_FLOAT_EQ(bg->GetTransform().LocalScale().x, 0);
  Run(0.2);
  EXPECT_GT(bg->GetTransform().LocalScale().x, 0.7f);
  // Half a second in all; done being 1 shows that the completion callback fired once and did not
  // repeat.
  Run(0.3);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(bg->GetTransform().LocalScale().x, 1);

  util->DoHide(bg)->OnComplete([&] { ++done; });
  Run(0.3);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(bg->GetTransform().LocalScale().x, 0);
  EXPECT_FLOAT_EQ(bg->GetComponent<keel::CanvasGroup>()->alpha, 0);

  // Off-screen below: half of the panel's and the screen's heights.
  bg->GetTransform().SetLocalScale({1, 1, 1});
  // With a canvas 1000 high this gives -(800 + 1000) / 2 = -900: the panel's top edge is then at
  // -900 + 400 = -500, exactly the canvas's lower edge.
  float away = -(800 + UI().CanvasSize().y) / 2;
  util->DoMoveUp(bg);
  EXPECT_FLOAT_EQ(bg->GetTransform().LocalPosition().y, away);
  Run(0.9);
  EXPECT_NEAR(bg->GetTransform().LocalPosition().y, 0, 1e-3);
  util->DoMoveUpBack(bg);
  // A new animation stops the one before it.
  util->DoScale(bg);
  // Had the move down kept running, it would have carried the panel away from 0 in this time.
  Run(0.5);
  EXPECT_NEAR(bg->GetTransform().LocalPosition().y, 0, 1e-3);
}

TEST_F(UtilOnGame, VibrationFollowsItsSwitch) {
  Launch();
  Util* util = GameEntry::Util();
  EXPECT_TRUE(util->IsEnableVibrate());
  util->Vibrate(VibrateType::PEEK);
  util->SetIsEnableVibrate(false);
  util->Vibrate(VibrateType::POP);
  // The single entry comes from PEEK; comparing the whole list also shows that POP, sent with the
  // switch off, never reached the device.
  EXPECT_EQ(device_.vibrations, std::vector<int>{30});
}

TEST_F(UtilOnGame, DelayedCallWaitsGameTimeAndEndsWithItsOwner) {
  Launch();
  keel::GameObject* owner = Engine().GetScene().CreateObject("Owner");
  int fired = 0, orphan = 0;
  UtilExtension::Delay2Do(owner, 1, [&] { ++fired; });
  Engine().SetTimeScale(0);
  // Twice the delay passes in real time, so a timer on the wrong clock would fire here.
  Run(2);
  EXPECT_EQ(fired, 0) << "game time stood still";
  Engine().SetTimeScale(1);
  Run(1.1);
  EXPECT_EQ(fired, 1);
  UtilExtension::Delay2Do(owner, 0.5f, [&] { ++orphan; });
  // Destroyed before the half second is up; the pending call must go with its owner, and the run
  // below lasts long enough for it to have fired.
  Engine().GetScene().Destroy(owner);
  Run(1);
  EXPECT_EQ(orphan, 0);
}

TEST_F(UtilOnGame, SceneToInterfaceConversionsAgreeOnAnyWindow) {
  Launch();
  Util* util = GameEntry::Util();
  keel::Camera* main = keel::Camera::Main(Engine().GetScene());
  ASSERT_NE(main, nullptr);
  // One portrait and one landscape window, so a conversion that mixes up the axes or assumes one
  // shape fails.
  for (keel::Vec2 window : {keel::Vec2{540, 960}, keel::Vec2{1280, 720}}) {
    Engine().SetScreenSize(window);
    // Any point on the camera's forward axis projects to the screen's middle, here (270, 480) and
    // then (640, 360), whatever the distance.
    keel::Vec3 ahead = main->GetTransform().Position() + main->GetTransform().Forward() * 50;
    keel::Vec3 screen = util->WorldPointToScreenPoint(ahead);
    EXPECT_NEAR(screen.x, window.x / 2, 1e-2);
    EXPECT_NEAR(screen.y, window.y / 2, 1e-2);
    keel::Vec3 ui = util->WorldPointToUIPoint(ahead, nullptr);
    EXPECT_NEAR(ui.x, 0, 1e-3) << "the screen's middle is the interface's origin";
    // An off-centre point with different x and y, sent there and back, shows sign or scale errors
    // that the middle would hide.
    keel::Vec2 corner = util->UIPointToScreenPoint({-100, 50, 0});
    keel::Vec3 back = util->ScreenPointToUIPoint(nullptr, corner);
    EXPECT_NEAR(back.x, -100, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
  }
}

}  // namespace
}  // namespace Oxbeam
