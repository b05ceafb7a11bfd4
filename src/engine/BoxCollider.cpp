// Ray against box: the ray is taken into the box's frame (position, rotation and scale of its
// object) and clipped against the three slabs.
#include "engine/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace keel {

void BoxCollider::Load(const Json& fields) {
  center = JsonVec3(fields, "center", center);
  size = JsonVec3(fields, "size", size);
}

void BoxCollider::OnEnable() {
  enabled_.push_back(this);
}

void BoxCollider::OnDisable() {
  std::erase(enabled_, this);
}

float BoxCollider::Intersect(const Ray& ray) const {
  const Transform& t = GetTransform();
  // Points map to the local frame exactly; a direction maps as the difference of two points,
  // so a scaled frame keeps the distance along the world ray.
  Vec3 o = t.InverseTransformPoint(ray.origin);
  Vec3 d = t.InverseTransformPoint(ray.origin + ray.direction) - o;
  float lo[3] = {center.x - size.x / 2, center.y - size.y / 2, center.z - size.z / 2};
  float hi[3] = {center.x + size.x / 2, center.y + size.y / 2, center.z + size.z / 2};
  float po[3] = {o.x, o.y, o.z}, pd[3] = {d.x, d.y, d.z};
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::fabs(pd[axis]) < 1e-9f) {
      if (po[axis] < lo[axis] || po[axis] > hi[axis]) return -1;
      continue;
    }
    float a = (lo[axis] - po[axis]) / pd[axis], b = (hi[axis] - po[axis]) / pd[axis];
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    leave = std::min(leave, b);
    if (enter > leave) return -1;
  }
  return enter;
}

}  // namespace keel
