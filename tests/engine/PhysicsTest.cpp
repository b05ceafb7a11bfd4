// Tap rays: the nearest enabled box along the ray, boxes in their object's frame, and boxes
// that are switched off or in hidden objects never hit.
#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

namespace keel {
namespace {

// Places boxes in an otherwise bare scene and asks which object a ray meets first. Box sets up an
// object with a collider, and Hit casts a ray and reduces the result to the object or null. Rays
// are cast without running a frame, so changes to transforms, enabled flags and activation have to
// count immediately. The last test goes through a camera's screen point instead of a given ray.
class Rays : public testing::EngineFixture {
 protected:
  BoxCollider* Box(const std::string& name, Vec3 at, Vec3 size, Vec3 rotation = {}) {
    GameObject* go = GetScene().CreateObject(name);
    go->GetTransform().SetPosition(at);
    go->GetTransform().SetLocalEulerAngles(rotation);
    auto* box = go->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  // The direction is normalized here, so tests may pass one of any length but zero. A miss gives
  // null, so a caller that reads the name at once relies on a hit.
  GameObject* Hit(Vec3 origin, Vec3 direction) {
    RaycastHit hit;
    return Physics::Raycast(GetScene(), {origin, direction.Normalized()}, &hit) ? hit.object
                                                                                : nullptr;
  }
};

TEST_F(Rays, NearestEnabledBoxInItsOwnFrame) {
  Box("near", {0, 0, 5}, {2, 2, 2});
  BoxCollider* far = Box("far", {0, 0, 10}, {4, 4, 4});
  EXPECT_EQ(Hit({0, 0, 0}, {0, 0, 1})->Name(), "near");
  // At x = 1.5 the ray is outside the near box, which reaches to 1, and inside the far one, which
  // reaches to 2.
  EXPECT_EQ(Hit({1.5f, 0, 0}, {0, 0, 1})->Name(), "far") << "passes beside the small box";
  EXPECT_EQ(Hit({3, 0, 0}, {0, 0, 1}), nullptr);
  // Turned 45 degrees about the vertical, the far box reaches its corner out to 2.83.
  far->GetTransform().SetLocalEulerAngles({0, 45, 0});
  // Half the diagonal of a 4 x 4 square is 2 x 1.414 = 2.83, so 2.7 is inside only because of the
  // turn.
  EXPECT_EQ(Hit({2.7f, 0, 0}, {0, 0, 1})->Name(), "far");
  // A scaled object scales its box.
  far->GetTransform().SetLocalEulerAngles({});
  far->GetTransform().SetLocalScale({2, 1, 1});
  // Scale 2 widens the half size on x from 2 to 4, so 3.5 now hits.
  EXPECT_EQ(Hit({3.5f, 0, 0}, {0, 0, 1})->Name(), "far");
}

TEST_F(Rays, SwitchedOffAndHiddenBoxesAreNotHit) {
  BoxCollider* near = Box("near", {0, 0, 5}, {2, 2, 2});
  BoxCollider* far = Box("far", {0, 0, 10}, {2, 2, 2});
  near->SetEnabled(false);
  EXPECT_EQ(Hit({0, 0, 0}, {0, 0, 1})->Name(), "far");
  far->GetGameObject()->SetActive(false);
  EXPECT_EQ(Hit({0, 0, 0}, {0, 0, 1}), nullptr);
  near->SetEnabled(true);
  EXPECT_EQ(Hit({0, 0, 0}, {0, 0, 1})->Name(), "near");
}

TEST_F(Rays, FromTheCameraThroughAScreenPoint) {
  GameObject* camObject = GetScene().CreateObject("Main Camera");
  camObject->GetTransform().SetPosition({0, 50, 0});
  camObject->GetTransform().SetLocalEulerAngles({90, 0, 0});  // straight down
  auto* cam = camObject->AddComponent<Camera>();
  cam->isMain = true;
  cam->orthographicSize = 30;
  Box("site", {10, 0, 0}, {4, 2, 4});
  // Projecting the box's centre and casting back through that point checks that the two
  // conversions agree.
  Vec3 screen = cam->WorldToScreenPoint({10, 0, 0});
  RaycastHit hit;
  ASSERT_TRUE(Physics::RaycastFromCamera(*cam, {screen.x, screen.y}, &hit));
  EXPECT_EQ(hit.object->Name(), "site");
  // The box is 2 high and centred on y = 0, so its top lies at y = 1.
  EXPECT_NEAR(hit.point.y, 1, 1e-3) << "enters through the top face";
  EXPECT_FALSE(Physics::RaycastFromCamera(*cam, {screen.x + 60, screen.y}, &hit));
}

}  // namespace
}  // namespace keel
