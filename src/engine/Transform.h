// Placement of a scene object: local position, rotation and scale, and the world views of them.
#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace keel {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* Owner() const { return owner_; }
  Transform* Parent() const;

  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    PositionChanged();
  }
  // The angles last set, or those of the rotation last set (worked out when first asked for:
  // most rotations set every frame are never read back as angles).
  Vec3 LocalEulerAngles() const {
    if (eulerStale_) {
      localEuler_ = localRotation_.EulerAngles();
      eulerStale_ = false;
    }
    return localEuler_;
  }
  void SetLocalEulerAngles(Vec3 degrees);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    ChildrenMoved();
  }

  // The world position is kept once worked out, until this object or one of its parents moves,
  // turns or scales, or it moves to another parent: movers and markers asking every frame where
  // they stand then walk their parents only when something there changed.
  Vec3 Position() const {
    if (positionStale_) WorkOutPosition();
    return worldPosition_;
  }
  void SetPosition(Vec3 world);
  // The world rotation is kept once worked out, until this object's rotation or one of its
  // parents' changes, or it moves to another parent: markers facing the camera every frame
  // then compose their parents' rotations only when those moved.
  Quaternion Rotation() const {
    if (worldRotationStale_) WorkOutRotation();
    return worldRotation_;
  }
  void SetRotation(Quaternion world);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vec3 LossyScale() const;

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 Forward() const { return Rotation() * Vec3{0, 0, 1}; }
  Vec3 Up() const { return Rotation() * Vec3{0, 1, 0}; }
  Vec3 Right() const { return Rotation() * Vec3{1, 0, 0}; }

  // The world rotation of this object and everything under it must be worked out again (its
  // parent changed).
  void ParentChanged() {
    RotationChanged();
    PositionChanged();
  }

 private:
  void WorkOutRotation() const;
  // Below an object whose world rotation is stale every world rotation is stale too, so the walk
  // stops there.
  void RotationChanged();
  // Positions follow the same rule: a stale object has only stale objects below it, since working
  // one out works out its parents' first.
  void WorkOutPosition() const;
  void PositionChanged();
  void ChildrenMoved();

  GameObject* owner_;
  Vec3 localPosition_{};
  mutable Vec3 localEuler_{};
  mutable bool eulerStale_ = false;
  Quaternion localRotation_{};
  Vec3 localScale_{1, 1, 1};
  mutable Quaternion worldRotation_{};
  mutable bool worldRotationStale_ = true;
  mutable Vec3 worldPosition_{};
  mutable bool positionStale_ = true;
  // The world rotation SetRotation was last given, while it is still the kept one: markers
  // turned to the camera every frame do nothing more until the camera or a parent turns.
  Quaternion lastWorldAsked_{};
  bool worldAsked_ = false;
};

}  // namespace keel
