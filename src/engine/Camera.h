// A camera of the scene: orthographic projection through its transform, and the conversions
// between world points, screen pixels and rays.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
 public:
  void Load(const Json& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // The first enabled camera marked as the main one, in an active object.
  static Camera* Main(Scene& scene);

  // Screen points are in pixels from the bottom-left corner of the window; z is the distance in
  // front of the camera along its forward axis.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Ray ScreenPointToRay(Vec2 screen) const;
  float Aspect() const;

  bool orthographic = true;
  float orthographicSize = 30;  // half the height of the view in world units
  float nearClip = 0.3f;
  float farClip = 1000;
  bool isMain = false;
  bool isUICamera = false;

 private:
  // Cameras that are enabled in an active object, in the order they became so; looking up the
  // main camera (every billboard does it every frame) walks this short list, not the scene.
  static inline std::vector<Camera*> enabled_;
};

}  // namespace keel
