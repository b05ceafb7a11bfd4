// Programmatic moves of the main camera: glides to a point at a fixed speed, follows an object,
// and switches the touch control off while it does so.
#pragma once

#include <functional>
#include <memory>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "engine/Vector.h"

namespace keel {
class Camera;
class Tween;
class GameObject;
class TouchCamera;
}  // namespace keel

namespace Oxbeam {

class CameraManager : public MonoSingleton<CameraManager, ComponentEx> {
 public:
  void Load(const keel::Json& fields) override;
  void OnSingletonInit() override;
  void LateUpdate() override;

  // Glides the view size to size over the time the move takes, and moves as below.
  void Move2Pos(keel::Vec3 pos, float size, std::function<void()> onReach);
  // Moves at moveSpeed (eased in and out over the whole path, real time) with touch control off;
  // on arrival touch control comes back and onReach runs. A later move cancels this one.
  void Move2Pos(keel::Vec3 pos, std::function<void()> onReach = nullptr);
  // Stops following; a non-null target is then followed at offset with the view size set at once.
  void FollowObj(keel::GameObject* target, keel::Vec3 offset, float size);
  // A programmatic move is under way (its arrival is still to come).
  bool IsMoving() const;
  void EnableCameraTouch(bool enable);
  bool IsEnableCameraTouch() const;
  bool IsEnableCameraMove() const { return IsEnableCameraTouch(); }
  // Developer limits: wide pan and zoom, or the normal ones. The normal zoom reaches out to
  // the default view, so a player who zoomed in can always zoom back to it.
  static constexpr float kZoomMin = 10, kZoomMax = 30;
  // The normal pan bounds of the camera's world X and Z.
  static constexpr keel::Vec2 kPanMin{-120, -100}, kPanMax{100, 120};
  void BigSize();
  void ResetSize();

  keel::Camera* GetCamera() const;
  keel::TouchCamera* GetCameraTouch() const;
  keel::GameObject* Follow() const { return FollowAlive() ? follow : nullptr; }

  float moveSpeed = 150;
  float size = 30;
  int cullingMask = -1;
  keel::GameObject* follow = nullptr;
  keel::Vec3 FollowOffset{};

  // The height above the ground that following keeps, before the offset's y.
  static constexpr float kFollowHeight = 75;

 private:
  bool FollowAlive() const { return follow && followAlive_ && *followAlive_; }
  std::shared_ptr<const bool> followAlive_;
  std::weak_ptr<keel::Tween> move_;  // the running move, watched without keeping it
  int sizeTarget_ = 0;               // the target of view-size tweens
};

}  // namespace Oxbeam
