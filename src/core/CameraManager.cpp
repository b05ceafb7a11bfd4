// Camera moves as speed-based tweens on the camera's transform in real time; the view size
// tween has its own target so a new move can stop both. With reduced motion the camera cuts to
// its place instead of gliding (the move still ends on the next frame, as a glide would).
#include "core/CameraManager.h"

#include "core/PlayerSettings.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/TouchCamera.h"

namespace Oxbeam {

void CameraManager::Load(const keel::Json& fields) {
  moveSpeed = keel::JsonFloat(fields, "moveSpeed", moveSpeed);
  size = keel::JsonFloat(fields, "size", size);
}

void CameraManager::OnSingletonInit() {
  cullingMask = -1;  // the main camera draws every layer
}

keel::Camera* CameraManager::GetCamera() const {
  return GetComponent<keel::Camera>();
}

keel::TouchCamera* CameraManager::GetCameraTouch() const {
  return GetComponent<keel::TouchCamera>();
}

void CameraManager::Move2Pos(keel::Vec3 pos, float viewSize, std::function<void()> onReach) {
  if (keel::Camera* cam = GetCamera()) {
    keel::Kill(&sizeTarget_);
    float distance = keel::Vec3::Distance(GetTransform().Position(), pos);
    double duration = moveSpeed > 0 && !PlayerSettings::ReducedMotion() ? distance / moveSpeed : 0;
    keel::To([cam] { return cam->orthographicSize; }, [cam](float s) { cam->orthographicSize = s; },
             viewSize, duration)
        ->SetEase(keel::Ease::InOutQuad)
        .SetUpdate(true)
        .SetTarget(&sizeTarget_)
        .SetOwner(GetGameObject());
  }
  Move2Pos(pos, std::move(onReach));
}

void CameraManager::Move2Pos(keel::Vec3 pos, std::function<void()> onReach) {
  keel::Transform& t = GetTransform();
  keel::Kill(&t);
  EnableCameraTouch(false);
  keel::TweenPtr glide = PlayerSettings::ReducedMotion()
                             ? keel::DoMove(t, pos, 0)
                             : keel::DoMove(t, pos, moveSpeed)->SetSpeedBased().shared_from_this();
  move_ = glide;
  glide->SetEase(keel::Ease::InOutQuad)
      .SetUpdate(true)
      .SetOwner(this)
      .OnComplete([this, onReach = std::move(onReach)] {
        EnableCameraTouch(true);
        if (onReach) onReach();
      });
}

void CameraManager::FollowObj(keel::GameObject* target, keel::Vec3 offset, float viewSize) {
  follow = nullptr;
  followAlive_.reset();
  if (!target) return;
  FollowOffset = offset;
  if (keel::Camera* cam = GetCamera()) cam->orthographicSize = viewSize;
  // The target's life is watched through one of its components.
  if (target->Components().empty()) target->AddComponent<keel::Component>();
  followAlive_ = target->Components().front()->AliveToken();
  follow = target;
  EnableCameraTouch(false);
}

void CameraManager::LateUpdate() {
  if (!follow) return;
  // A followed piece handed back to its pool is gone from the scene like a destroyed one; the
  // camera stays where it last saw it rather than follow the pooled object when it is reused.
  if (!FollowAlive() || follow->IsDestroyed() || !follow->ActiveInHierarchy()) {
    follow = nullptr;
    return;
  }
  keel::Vec3 p = follow->GetTransform().Position();
  GetTransform().SetPosition(
      {p.x + FollowOffset.x, FollowOffset.y + kFollowHeight, p.z + FollowOffset.z});
}

bool CameraManager::IsMoving() const {
  keel::TweenPtr move = move_.lock();
  return move && move->IsActive();
}

void CameraManager::EnableCameraTouch(bool enable) {
  if (keel::TouchCamera* touch = GetCameraTouch()) touch->SetEnabled(enable);
}

bool CameraManager::IsEnableCameraTouch() const {
  keel::TouchCamera* touch = GetCameraTouch();
  return touch && touch->Enabled();
}

void CameraManager::BigSize() {
  if (keel::TouchCamera* touch = GetCameraTouch()) {
    touch->panMin = {-1000, -1000};
    touch->panMax = {1000, 1000};
    touch->zoomMin = 2;
    touch->zoomMax = 150;
  }
}

void CameraManager::ResetSize() {
  if (keel::TouchCamera* touch = GetCameraTouch()) {
    touch->panMin = kPanMin;
    touch->panMax = kPanMax;
    touch->zoomMin = kZoomMin;
    touch->zoomMax = kZoomMax;
  }
}

KEEL_REGISTER_COMPONENT(CameraManager);

}  // namespace Oxbeam
