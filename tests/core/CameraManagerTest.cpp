// Programmatic camera moves on the scene's main camera: speed, cancelling, following.
#include <gtest/gtest.h>

#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Input.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class CameraMoves : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    camera_ = GameEntry::Camera();
  }
  CameraManager* camera_ = nullptr;
};

// The yard opens at the default view; a player who zooms in with the wheel can zoom back out to
// it, before and after the developer's limits were put back.
TEST_F(CameraMoves, APlayerZoomedInCanZoomBackToTheDefaultView) {
  for (bool reset : {false, true}) {
    if (reset) camera_->ResetSize();
    keel::Camera* view = camera_->GetCamera();
    ASSERT_FLOAT_EQ(view->orthographicSize, camera_->size) << reset;
    keel::Input& input = Engine().GetInput();
    for (int i = 0; i < 15; ++i) {
      input.AddZoom(1);
      Frames(1);
    }
    EXPECT_LT(view->orthographicSize, 20) << reset;
    for (int i = 0; i < 40; ++i) {
      input.AddZoom(-1);
      Frames(1);
    }
    EXPECT_FLOAT_EQ(view->orthographicSize, camera_->size) << reset;
  }
}

TEST_F(CameraMoves, MoveTakesDistanceOverSpeedInRealTimeAndGivesTouchBack) {
  ASSERT_EQ(camera_->GetGameObject()->Name(), "Main Camera");
  keel::Vec3 start = camera_->GetTransform().Position();
  keel::Vec3 target = start + keel::Vec3{75, 0, 0};  // half a second at 150 units per second
  int reached = 0;
  Engine().SetTimeScale(0);  // real time: game pauses do not stop camera moves
  camera_->Move2Pos(target, 12, [&] { ++reached; });
  EXPECT_FALSE(camera_->IsEnableCameraTouch());
  Run(0.25);
  EXPECT_NEAR(camera_->GetTransform().Position().x, start.x + 37.5f, 1.5f) << "eased midpoint";
  Run(0.3);
  EXPECT_EQ(reached, 1);
  EXPECT_NEAR(camera_->GetTransform().Position().x, target.x, 1e-3);
  EXPECT_NEAR(camera_->GetCamera()->orthographicSize, 12, 1e-3);
  EXPECT_TRUE(camera_->IsEnableCameraTouch());
}

TEST_F(CameraMoves, SecondMoveCancelsTheFirstsCallback) {
  keel::Vec3 start = camera_->GetTransform().Position();
  int first = 0, second = 0;
  camera_->Move2Pos(start + keel::Vec3{30, 0, 0}, [&] { ++first; });
  Run(0.1);
  camera_->Move2Pos(start + keel::Vec3{0, 0, 30}, [&] { ++second; });
  Run(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(camera_->GetTransform().Position().z, start.z + 30, 1e-3);
}

TEST_F(CameraMoves, FollowKeepsHeightAndNullTargetLeavesCameraAndTouchAsTheyAre) {
  keel::GameObject* target = Engine().GetScene().CreateObject("Boat");
  target->GetTransform().SetPosition({10, 0, 20});
  camera_->FollowObj(target, {1, 5, -2}, 18);
  Frames(1);
  keel::Vec3 p = camera_->GetTransform().Position();
  EXPECT_NEAR(p.x, 11, 1e-4);
  EXPECT_NEAR(p.y, 80, 1e-4);
  EXPECT_NEAR(p.z, 18, 1e-4);
  EXPECT_FLOAT_EQ(camera_->GetCamera()->orthographicSize, 18);
  EXPECT_FALSE(camera_->IsEnableCameraTouch());
  camera_->FollowObj(nullptr, {}, 30);
  target->GetTransform().SetPosition({50, 0, 50});
  Frames(2);
  EXPECT_NEAR(camera_->GetTransform().Position().x, 11, 1e-4);
  EXPECT_FALSE(camera_->IsEnableCameraTouch());
  // A followed piece handed back to its pool ends the follow where the camera last saw it, so
  // the camera does not jump after the pooled object when it is taken out again.
  camera_->FollowObj(target, {}, 30);
  Frames(1);
  keel::Vec3 lastSeen = camera_->GetTransform().Position();
  target->SetActive(false);
  target->GetTransform().SetPosition({-40, 0, -40});
  Frames(1);
  target->SetActive(true);
  Frames(1);
  EXPECT_EQ(camera_->Follow(), nullptr);
  EXPECT_NEAR(keel::Vec3::Distance(camera_->GetTransform().Position(), lastSeen), 0, 1e-4);
  // A followed object that goes away ends the follow instead of leaving a dangling target.
  camera_->FollowObj(target, {}, 30);
  Engine().GetScene().Destroy(target);
  Frames(2);
  EXPECT_EQ(camera_->Follow(), nullptr);
}

}  // namespace
}  // namespace Oxbeam
