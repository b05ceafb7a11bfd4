// Ray casts walk the short list of enabled boxes, not the scene.
#include "engine/Physics.h"

#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace keel {

bool Physics::Raycast(Scene& scene, const Ray& ray, RaycastHit* hit, float maxDistance) {
  BoxCollider* best = nullptr;
  float bestDistance = maxDistance;
  for (BoxCollider* box : BoxCollider::Hittable()) {
    if (&box->GetScene() != &scene) continue;
    float d = box->Intersect(ray);
    // A negative distance counts as no hit. Since bestDistance starts at maxDistance and the test
    // is strict, a box exactly at maxDistance is missed, and of two equally near boxes the one
    // listed first wins.
    if (d >= 0 && d < bestDistance) {
      best = box;
      bestDistance = d;
    }
  }
  if (!best) return false;
  // A miss leaves the caller's hit unchanged.
  if (hit) *hit = {best, best->GetGameObject(), bestDistance, ray.GetPoint(bestDistance)};
  return true;
}

bool Physics::RaycastFromCamera(const Camera& camera, Vec2 screen, RaycastHit* hit) {
  return Raycast(camera.GetScene(), camera.ScreenPointToRay(screen), hit);
}

}  // namespace keel
