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
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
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
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quaternion Rotation() const;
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

 private:
  GameObject* owner_;
  Vec3 localPosition_{};
  mutable Vec3 localEuler_{};
  mutable bool eulerStale_ = false;
  Quaternion localRotation_{};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace keel
