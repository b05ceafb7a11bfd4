// World, screen and ray conversions of the orthographic camera.
#include "EngineFixture.h"
#include "engine/Camera.h"

namespace keel {
namespace {

class CameraTest : public testing::EngineFixture {};

TEST_F(CameraTest, DownwardCameraMapsTheGroundToTheWindow) {
  GameObject* go = GetScene().CreateObject("Main Camera");
  go->GetTransform().SetPosition({0, 75, 0});
  go->GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto* cam = go->AddComponent<Camera>();
  cam->isMain = true;
  EXPECT_EQ(Camera::Main(GetScene()), cam);
  Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR(centre.x, 270, 1e-3);
  EXPECT_NEAR(centre.y, 480, 1e-3);
  EXPECT_NEAR(centre.z, 75, 1e-3);
  // Half the view height is 30 units; the top edge of a portrait window is 30 units up-screen,
  // which for a camera looking straight down is +z in the world.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 30}).y, 960, 1e-2);
  engine_->SetScreenSize({1080, 1920});
  Vec3 screen = cam->WorldToScreenPoint({-7.5f, 0, 12});
  Vec3 back = cam->ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, -7.5f, 1e-3);
  EXPECT_NEAR(back.z, 12, 1e-3);
  Ray ray = cam->ScreenPointToRay({screen.x, screen.y});
  Vec3 hit = ray.GetPoint(75);
  EXPECT_NEAR(hit.y, 0, 1e-3);
  EXPECT_NEAR(hit.x, -7.5f, 1e-3);
}

TEST_F(CameraTest, MainCameraFollowsActivationAndTheMainFlag) {
  GameObject* ui = GetScene().CreateObject("UICamera");
  ui->AddComponent<Camera>()->isUICamera = true;
  GameObject* go = GetScene().CreateObject("Main Camera");
  auto* cam = go->AddComponent<Camera>();
  cam->isMain = true;
  EXPECT_EQ(Camera::Main(GetScene()), cam);
  go->SetActive(false);
  EXPECT_EQ(Camera::Main(GetScene()), nullptr);
  go->SetActive(true);
  cam->SetEnabled(false);
  EXPECT_EQ(Camera::Main(GetScene()), nullptr);
  cam->SetEnabled(true);
  EXPECT_EQ(Camera::Main(GetScene()), cam);
  GetScene().Destroy(go);
  EXPECT_EQ(Camera::Main(GetScene()), nullptr);
}

}  // namespace
}  // namespace keel
