// Orthographic projection: half the view height is orthographicSize, the width follows the
// window's aspect ratio.
#include "engine/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace keel {

void Camera::Load(const Json& fields) {
  orthographic = JsonBool(fields, "orthographic", orthographic);
  orthographicSize = JsonFloat(fields, "viewSize", orthographicSize);
  nearClip = JsonFloat(fields, "near", nearClip);
  farClip = JsonFloat(fields, "far", farClip);
  isMain = JsonBool(fields, "main", isMain);
  isUICamera = JsonBool(fields, "ui", isUICamera);
}

void Camera::OnEnable() {
  enabled_.push_back(this);
}

void Camera::OnDisable() {
  // The entry must go before the camera does, since the list holds plain pointers; erasing keeps
  // the order that Main depends on.
  std::erase(enabled_, this);
}

Camera* Camera::Main(Scene& scene) {
  // The list is shared by all scenes, hence the scene comparison. With two main cameras, the one
  // enabled earlier wins.
  for (Camera* c : enabled_)
    if (c->isMain && &c->GetScene() == &scene) return c;
  return nullptr;
}

float Camera::Aspect() const {
  Vec2 size = GetEngine().ScreenSize();
  // A window without height gives 1 rather than a division by zero.
  return size.y > 0 ? size.x / size.y : 1.0f;
}

// The offset is measured along the camera's axes, then scaled from [-half, half] to pixels. With
// orthographicSize 30 and a 1600x800 window, halfW is 60, so a point 30 to the right lands at (30
// / 60 * 0.5 + 0.5) * 1600 = 1200.
Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = GetTransform();
  Vec3 d = world - t.Position();
  float x = Vec3::Dot(d, t.Right());
  float y = Vec3::Dot(d, t.Up());
  float z = Vec3::Dot(d, t.Forward());
  Vec2 size = GetEngine().ScreenSize();
  float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  return {(x / halfW * 0.5f + 0.5f) * size.x, (y / halfH * 0.5f + 0.5f) * size.y, z};
}

// The inverse of WorldToScreenPoint: in the same 1600x800 view, x 1200 gives (0.75 - 0.5) * 2 * 60
// = 30 to the right.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Transform& t = GetTransform();
  Vec2 size = GetEngine().ScreenSize();
  float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  float x = (screen.x / size.x - 0.5f) * 2 * halfW;
  float y = (screen.y / size.y - 0.5f) * 2 * halfH;
  return t.Position() + t.Right() * x + t.Up() * y + t.Forward() * screen.z;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Depth 0 puts the origin in the camera's own plane, not at nearClip. The rays run parallel and
  // differ only in origin.
  return {ScreenToWorldPoint({screen.x, screen.y, 0}), GetTransform().Forward().Normalized()};
}

}  // namespace keel
