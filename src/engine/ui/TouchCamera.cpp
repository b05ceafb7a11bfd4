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
  dragThreshold = JsonFloat(fields, "dragThreshold", dragThreshold);
}

float TouchCamera::Bounded(float current, float wanted, float lo, float hi) {
  return std::clamp(wanted, std::min(lo, current), std::max(hi, current));
}

void TouchCamera::Update() {
  Camera* camera = GetComponent<Camera>();
  if (!camera) return;
  UISystem& ui = GetEngine().GetUI();
  Input& input = ui.GetInput();
  bool pressedNow = input.GetPointerDown();
  if (pressedNow) {
    dragging_ = !ui.IsPointerOverUI();
    panning_ = false;
    pressAt_ = input.Position();
  }
  if (!input.GetPointer()) dragging_ = false;
  Transform& t = GetTransform();
  // A press pans once it has moved past the threshold; from then on it follows every move.
  if (dragging_ && !panning_) {
    Vec2 d = input.Position() - pressAt_;
    panning_ = d.x * d.x + d.y * d.y >= dragThreshold * dragThreshold;
  }
  // The press frame has no movement of its own to follow.
  if (panning_ && dragging_ && !pressedNow) {
    Vec2 now = input.Position(), before = now - input.Delta();
    Vec3 move = GroundPoint(*camera, before) - GroundPoint(*camera, now);
    Vec3 from = t.Position();
    Vec3 p = from + Vec3{move.x, 0, move.z};
    p.x = Bounded(from.x, p.x, panMin.x, panMax.x);
    p.z = Bounded(from.z, p.z, panMin.y, panMax.y);
    t.SetPosition(p);
  }
  if (input.ZoomDelta() != 0) {
    float size = camera->orthographicSize;
    camera->orthographicSize = Bounded(size, size - input.ZoomDelta() * zoomStep, zoomMin, zoomMax);
  }
}

}  // namespace keel
