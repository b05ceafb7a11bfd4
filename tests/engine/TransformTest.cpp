// World rotations kept between frames follow every change above them: a parent turned after a
// child's rotation was read, a grandparent's angles, a move to another parent.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/GameObject.h"

namespace keel {
namespace {

void ExpectFacing(const Transform& t, Vec3 forward) {
  Vec3 f = t.Forward();
  EXPECT_NEAR(f.x, forward.x, 1e-5);
  EXPECT_NEAR(f.y, forward.y, 1e-5);
  EXPECT_NEAR(f.z, forward.z, 1e-5);
}

class TransformTest : public testing::EngineFixture {};

TEST_F(TransformTest, AKeptWorldRotationFollowsChangesAboveIt) {
  GameObject* grand = GetScene().CreateObject("grand");
  GameObject* parent = GetScene().CreateObject("parent", grand);
  GameObject* child = GetScene().CreateObject("child", parent);
  Transform& t = child->GetTransform();
  ExpectFacing(t, {0, 0, 1});
  parent->GetTransform().SetLocalEulerAngles({0, 90, 0});
  ExpectFacing(t, {1, 0, 0});
  grand->GetTransform().SetLocalRotation(Quaternion::Euler({0, 90, 0}));
  ExpectFacing(t, {0, 0, -1});
  GameObject* other = GetScene().CreateObject("other");
  other->GetTransform().SetLocalEulerAngles({0, -90, 0});
  child->SetParent(other, false);
  ExpectFacing(t, {-1, 0, 0});
  t.SetRotation(Quaternion::Identity());
  ExpectFacing(t, {0, 0, 1});
  EXPECT_NEAR(t.LocalEulerAngles().y, 90, 1e-3);
}

// A marker given the camera's rotation every frame: the same rotation asked again after its
// parent turned is worked out again.
TEST_F(TransformTest, TheSameWorldRotationAfterAParentTurnedIsWorkedOutAgain) {
  GameObject* parent = GetScene().CreateObject("parent");
  GameObject* marker = GetScene().CreateObject("marker", parent);
  Transform& t = marker->GetTransform();
  const Quaternion camera = Quaternion::Euler({0, 45, 0});
  t.SetRotation(camera);
  ExpectFacing(t, camera * Vec3{0, 0, 1});
  parent->GetTransform().SetLocalEulerAngles({0, 180, 0});
  t.SetRotation(camera);
  ExpectFacing(t, camera * Vec3{0, 0, 1});
  t.SetLocalRotation(Quaternion::Identity());
  t.SetRotation(camera);
  ExpectFacing(t, camera * Vec3{0, 0, 1});
}

}  // namespace
}  // namespace keel
