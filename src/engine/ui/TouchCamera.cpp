// Drags move the camera so the ground point under the pointer stays under it; presses that
// begin on the interface do not pan.
#include "engine/ui/TouchCamera.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace keel {
namespace {
// The ground (y = 0) point under a screen point, or the ray origin when the camera looks flat.
Vec3 GroundPoint(const Camera& camera, Vec2 screen) {
  Ray ray = camera.ScreenPointToRay(screen);
  if (std::abs(ray.direction.y) < 1e-6f) return ray.origin;
  return ray.GetPoint(-ray.origin.y / ray.direction.y);
}
}  // namespace

void TouchCamera::Load(const Json& fields) {
  panMin = JsonVec2(fields, "panMin", panMin);
  panMax = JsonVec2(fields, "panMax", panMax);
  zoomMin = JsonFloat(fields, "zoomMin", zoomMin);
  zoomMax = JsonFloat(fields, "zoomMax", zoomMax);
  zoomStep = JsonFloat(fields, "zoomStep", zoomStep);
}

void TouchCamera::Update() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  UISystem& ui = GetEngine().GetUI();
  Input& input = ui.GetInput();
  bool pressedNow = input.GetPointerDown();
  if (pressedNow) dragging_ = !ui.IsPointerOverUI();
  if (!input.GetPointer()) dragging_ = false;
  Transform& t = GetTransform();
  // The press frame has no movement of its own to follow.
  if (dragging_ && !pressedNow) {
    Vec2 now = input.Position(), before = now - input.Delta();
    Vec3 move = GroundPoint(*camera, before) - GroundPoint(*camera, now);
    Vec3 p = t.Position() + Vec3{move.x, 0, move.z};
    p.x = std::clamp(p.x, panMin.x, panMax.x);
    p.z = std::clamp(p.z, panMin.y, panMax.y);
    t.SetPosition(p);
  }
  if (input.ZoomDelta() != 0)
    camera->orthographicSize =
        std::clamp(camera->orthographicSize - input.ZoomDelta() * zoomStep, zoomMin, zoomMax);
}

}  // namespace keel
