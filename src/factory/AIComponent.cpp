// Agents move by their mover in Update and learn of their arrival in the next physics step, so
// a state machine that sends its destination every frame sees the arrival's change a frame
// later, between frames.
#include "factory/AIComponent.h"

#include <cmath>

#include "core/GameEntry.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/NavMover.h"
#include "engine/Tweens.h"
#include "factory/HeadTips.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"

namespace Oxbeam {

// Takes a pooled agent from its creation through its moves back to the pool. OnCreate finds the
// mover, animator and tips and registers with the PointManager; OnRecycle and OnDestroy undo that
// registration. SetPos starts a move by clearing IsReach and storing a callback, and CheckReach
// ends it by setting IsReach and running the callback.
void AIComponent::OnCreate(std::string poolName) {
  PoolObj::OnCreate(std::move(poolName));
  _ai = GetComponent<keel::NavMover>();
  if (PointManager* points = GameEntry::Point()) {
    points->Register(this);
    registered_ = true;
  }
  if (_ai) _ai->maxSpeed = MoveSpeed;
  if (!_anim) _anim = GetGameObject()->GetComponentInChildren<keel::Animator>(true);
  _tips = GetGameObject()->GetComponentInChildren<HeadTips>(true);
}

void AIComponent::OnRecycle() {
  PoolObj::OnRecycle();
  if (registered_ && PointManager::Exists()) PointManager::Instance()->Unregister(this);
  registered_ = false;
}

void AIComponent::OnDestroy() {
  // The flag prevents a second Unregister after OnRecycle, and Exists is asked first because the
  // manager may already be gone.
  if (registered_ && PointManager::Exists()) PointManager::Instance()->Unregister(this);
  registered_ = false;
  PoolObj::OnDestroy();
}

void AIComponent::Facts(keel::Json& out) const {
  out["state"] = StateName();
  out["reached"] = IsReach;
}

void AIComponent::ChangeMoveSpeed(float speed) {
  if (_ai) _ai->maxSpeed = speed;
}

void AIComponent::SetPos(PointNode* targetPos, PathRange range, std::function<void()> OnReach) {
  if (!targetPos) return;
  SetPos(targetPos->Position(), range, std::move(OnReach));
}

void AIComponent::SetPos(keel::Vec3 targetPos, PathRange range, std::function<void()> OnReach) {
  // The previous move's callback is dropped even when there is no mover to start a new one.
  _onReach = nullptr;
  if (!_ai) return;
  // Undoes the stop that CheckReach made at the last arrival.
  _ai->canMove = true;
  IsReach = false;
  _onReach = std::move(OnReach);
  int value = static_cast<int>(range);
  // Turns the index into a bit mask: 0 becomes 1 and 1 becomes 2, while -1 has all bits set and
  // allows every graph.
  _seeker = value == -1 ? -1 : 1 << value;
  _ai->graphMask = _seeker;
  _ai->SetDestination(targetPos);
}

void AIComponent::CheckReach() {
  if (!registered_ || IsDestroyed() || !_ai || IsReach || !_ai->ReachedDestination()) return;
  // Set before the callback, so that a SetPos inside it can clear the flag again for the next
  // move.
  IsReach = true;
  _ai->canMove = false;
  // The callback may send the agent on (replacing itself): it runs from a copy.
  if (std::function<void()> reached = _onReach) reached();
}

void AIComponent::PlayAnim(const std::string& clipName, std::function<void()> onComplete) {
  if (!_anim) return;
  _anim->PlayOrContinue(clipName);
  if (!onComplete) return;
  // A speed of 0 counts as 1 to avoid dividing by zero; a 2 second clip at speed 2 completes after
  // 1 second.
  float speed = _anim->speed != 0 ? _anim->speed : 1;
  keel::DoDelay(_anim->ClipLength(clipName) / speed, std::move(onComplete))
      ->SetOwner(GetGameObject());
}

float AIComponent::GetAnimatorLength(const std::string& name) const {
  return _anim ? _anim->ClipLength(name) : 0;
}

void AIComponent::work(float time) {
  if (_tips) _tips->ShowProgress(time);
}

void AIComponent::ShowPay(double value) {
  if (_tips) _tips->ShowPay(std::trunc(value));
}

KEEL_REGISTER_COMPONENT(AIComponent);

}  // namespace Oxbeam
