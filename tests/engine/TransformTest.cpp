// World rotations and positions kept between frames follow every change above them: a parent
// turned or moved after a child's was read, a grandparent's angles or scale, a new parent.
#include <gtest/gtest.h>

#include <functional>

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

// A kept world position is the one worked out afresh through the parents after every kind of
// change above it or to it (read between each, so a stale kept value would show).
TEST_F(TransformTest, AKeptWorldPositionFollowsEveryChangeAboveIt) {
  GameObject* grand = GetScene().CreateObject("grand");
  GameObject* parent = GetScene().CreateObject("parent", grand);
  GameObject* child = GetScene().CreateObject("child", parent);
  GameObject* other = GetScene().CreateObject("other");
  other->GetTransform().SetLocalPosition({-4, 1, 2});
  Transform& t = child->GetTransform();
  t.SetLocalPosition({1, 2, 3});
  Transform& p = parent->GetTransform();
  Transform& g = grand->GetTransform();
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"grandparent moved",
       [&] {
         g.SetLocalPosition({5, 0, -2});
       }},
      {"parent placed in the world",
       [&] {
         p.SetPosition({1, 1, 1});
       }},
      {"parent turned by angles",
       [&] {
         p.SetLocalEulerAngles({0, 90, 0});
       }},
      {"grandparent turned",
       [&] {
         g.SetLocalRotation(Quaternion::Euler({30, 0, 0}));
       }},
      {"grandparent scaled",
       [&] {
         g.SetLocalScale({2, 2, 2});
       }},
      {"parent given a world rotation",
       [&] {
         p.SetRotation(Quaternion::Euler({0, 45, 0}));
       }},
      {"child moved",
       [&] {
         t.SetLocalPosition({0, -1, 4});
       }},
      {"child placed in the world",
       [&] {
         t.SetPosition({7, 7, 7});
       }},
      {"child moved to another parent", [&] { child->SetParent(other, false); }},
      {"new parent moved",
       [&] {
         other->GetTransform().SetLocalPosition({3, 3, 3});
       }},
      {"child back under a parent, keeping its place", [&] { child->SetParent(parent, true); }},
      {"child at the top of the tree", [&] { child->SetParent(nullptr, false); }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    t.Position();  // kept before the change
    change.apply();
    const Transform* above = t.Parent();
    Vec3 fresh = above ? above->TransformPoint(t.LocalPosition()) : t.LocalPosition();
    Vec3 kept = t.Position();
    EXPECT_EQ(kept.x, fresh.x);
    EXPECT_EQ(kept.y, fresh.y);
    EXPECT_EQ(kept.z, fresh.z);
  }
}

}  // namespace
}  // namespace keel
