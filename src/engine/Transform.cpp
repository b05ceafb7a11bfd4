// World placement composed through the parent chain.
#include "engine/Transform.h"

#include <cstring>

#include "engine/GameObject.h"

namespace keel {

// Turns local placement into world placement by walking up the parent chain, and keeps the world
// position and rotation until a change marks them stale. Setters write local values and push stale
// marks down through the children; getters work the values out again on demand. Both rely on one
// rule for each kind of value: below a stale object everything is stale already.
Transform* Transform::Parent() const {
  GameObject* p = owner_->Parent();
  return p ? &p->GetTransform() : nullptr;
}

// Turning leaves this object's own position alone, so only the children's positions are marked.
void Transform::SetLocalEulerAngles(Vec3 degrees) {
  localEuler_ = degrees;
  eulerStale_ = false;
  localRotation_ = Quaternion::Euler(degrees);
  RotationChanged();
  ChildrenMoved();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q;
  eulerStale_ = true;
  RotationChanged();
  ChildrenMoved();
}

void Transform::RotationChanged() {
  if (worldRotationStale_) return;
  worldRotationStale_ = true;
  worldAsked_ = false;
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i)
    owner_->GetChild(i)->GetTransform().RotationChanged();
}

void Transform::PositionChanged() {
  if (positionStale_) return;
  positionStale_ = true;
  ChildrenMoved();
}

void Transform::ChildrenMoved() {
  for (std::size_t i = 0; i < owner_->ChildCount(); ++i)
    owner_->GetChild(i)->GetTransform().PositionChanged();
}

void Transform::WorkOutPosition() const {
  const Transform* parent = Parent();
  // Clears the parent's stale mark as well. With a kept position under a still stale parent, the
  // parent's next move would stop at the early return in PositionChanged and never reach this
  // object.
  if (parent) parent->Position();
  worldPosition_ = parent ? parent->TransformPoint(localPosition_) : localPosition_;
  positionStale_ = false;
}

void Transform::WorkOutRotation() const {
  const Transform* parent = Parent();
  worldRotation_ = parent ? parent->Rotation() * localRotation_ : localRotation_;
  worldRotationStale_ = false;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  Vec3 inParent = localPosition_ + localRotation_ * Vec3::Scale(localScale_, local);
  const Transform* parent = Parent();
  return parent ? parent->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Transform* parent = Parent();
  Vec3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse: with position 10, scale 2 and no turn, 14 gives (14 - 10) /
  // 2 = 2. An axis scaled to 0 yields 0.
  Vec3 v = localRotation_.Inverse() * (inParent - localPosition_);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

void Transform::SetPosition(Vec3 world) {
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
  PositionChanged();
}

void Transform::SetRotation(Quaternion world) {
  // Asked again for the world rotation it was last given, with nothing turned here or above
  // since (that would have made the kept rotation stale): the local rotation stays what it is.
  if (worldAsked_ && std::memcmp(&world, &lastWorldAsked_, sizeof world) == 0) return;
  const Transform* parent = Parent();
  SetLocalRotation(parent ? parent->Rotation().Inverse() * world : world);
  // Worked out now because SetLocalRotation left it stale: RotationChanged returns early on a
  // stale object, so worldAsked_ would stay set after a parent turned.
  WorkOutRotation();
  lastWorldAsked_ = world;
  worldAsked_ = true;
}

Vec3 Transform::LossyScale() const {
  const Transform* parent = Parent();
  return parent ? Vec3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

}  // namespace keel
