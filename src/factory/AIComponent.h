// The base of the factory's workers and vehicles: moving to a point over the roads, noticing
// arrival in the physics step, playing animation states, the progress bar and the pay pop-up.
#pragma once

#include <functional>
#include <string>

#include "core/PoolObj.h"
#include "engine/Vector.h"

namespace keel {
class Animator;
class NavMover;
}  // namespace keel

namespace Oxbeam {

class HeadTips;
class PointNode;

// Which navigation graphs a move may use: every graph, or the one whose index it names.
enum class PathRange : int { All = -1, 外围 = 0, 室内 = 1 };

class AIComponent : public PoolObj {
 public:
  // Taken from its pool: the mover at MoveSpeed, the animation controller, the pop-up, and a
  // place in the physics step's arrival check.
  void OnCreate(std::string poolName) override;
  // Back in its pool: no more arrival checks.
  void OnRecycle() override;
  void OnDestroy() override;
  // State, destination and arrival, for scripts.
  void Facts(keel::Json& out) const override;

  void ChangeMoveSpeed(float speed);
  // Sends the agent to the point (nothing happens for a missing point: the agent waits where it
  // is; the lookup has reported it). The same destination may be sent every frame.
  void SetPos(PointNode* targetPos, PathRange range, std::function<void()> OnReach);
  void SetPos(keel::Vec3 targetPos, PathRange range, std::function<void()> OnReach);
  // Switches the controller to the state (a state already playing carries on); onComplete
  // runs after the state's clip length at the controller's speed.
  void PlayAnim(const std::string& clipName, std::function<void()> onComplete = nullptr);
  // The clip length of the controller's state of that name, 0 when it has none.
  float GetAnimatorLength(const std::string& name) const;
  // The progress bar over the agent's head, for time seconds.
  void work(float time);
  // Pays value truncated to a whole number (the pop-up adds one more).
  void ShowPay(double value);

  // The arrival check of the physics step: once per destination, the mover stops and the
  // callback runs.
  void CheckReach();

  float MoveSpeed = 2.5f;
  bool IsReach = false;
  int EntityIndex = 0;
  const std::string Walk = "Walk";
  const std::string Idle = "Idle";

 protected:
  // The name of the agent's current state, for scripts.
  virtual std::string StateName() const { return ""; }

  keel::NavMover* _ai = nullptr;
  int _seeker = -1;  // the graph mask of the current move
  std::function<void()> _onReach;
  HeadTips* _tips = nullptr;
  keel::Animator* _anim = nullptr;

 private:
  bool registered_ = false;
};

}  // namespace Oxbeam
