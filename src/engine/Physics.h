// Ray casts against the scene's tap areas: the nearest enabled box along a ray, or under a
// screen point as a camera sees it.
#pragma once

#include "engine/Camera.h"
#include "engine/Vector.h"

namespace keel {

class BoxCollider;
class GameObject;
class Scene;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  GameObject* object = nullptr;  // the collider's object
  float distance = 0;
  Vec3 point;
};

class Physics {
 public:
  // The nearest enabled box of the scene that the ray enters within maxDistance; false on a miss.
  static bool Raycast(Scene& scene, const Ray& ray, RaycastHit* hit, float maxDistance = 1e9f);
  // The same along the camera's ray through a screen point (pixels from the bottom-left).
  static bool RaycastFromCamera(const Camera& camera, Vec2 screen, RaycastHit* hit);
};

}  // namespace keel
