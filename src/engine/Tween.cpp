// Playback of one tween: delay, start values, loops and the completion callback.
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace keel {

// Moves a tween's playhead and decides when it ends. GotoElapsed waits out the delay, captures the
// start values once, then applies eased progress until the loops run out and Finish runs the
// completion callback. Killed, finished and ownerless-by-destruction tweens return early, so a
// repeated call does not complete them again.
Tween& Tween::SetOwner(const GameObject* owner) {
  owner_ = owner;
  ownerAlive_ = owner ? owner->AliveToken() : nullptr;
  return *this;
}

Tween& Tween::SetOwner(const Component* owner) {
  owner_ = owner ? owner->GetGameObject() : nullptr;
  ownerAlive_ = owner ? owner->AliveToken() : nullptr;
  return *this;
}

bool Tween::EndIfOwnerGone() {
  if (!OwnerGone()) return false;
  killed_ = true;
  onComplete_ = nullptr;
  onUpdate_ = nullptr;
  return true;
}

bool Tween::GotoElapsed(double elapsed) {
  if (killed_ || finished_ || EndIfOwnerGone()) return true;
  elapsed_ = elapsed;
  // Frame times add up with rounding; a hair short of the mark counts as on it.
  constexpr double kEpsilon = 1e-9;
  if (elapsed_ < delay_ - kEpsilon) return false;
  if (!started_) {
    started_ = true;
    Startup();
    // With speed 5 and distance 10, duration_ becomes 2 seconds; a speed of 0 or less gives 0,
    // which ends the tween just below.
    if (speedBased_) {
      double speed = duration_;
      duration_ = speed > 0 ? Distance() / speed : 0;
    }
  }
  double p = std::max(0.0, elapsed_ - delay_);
  if (duration_ <= 0) {
    Apply(Evaluate(ease_, 1));
    Finish();
    return true;
  }
  if (loops_ >= 0 && p >= duration_ * loops_ - kEpsilon) {
    bool endsBackward = loopType_ == LoopType::Yoyo && loops_ % 2 == 0 && loops_ > 0;
    Apply(Evaluate(ease_, endsBackward ? 0.0f : 1.0f));
    if (onUpdate_) onUpdate_();
    Finish();
    return true;
  }
  double loopIndex = std::floor(p / duration_);
  float t = static_cast<float>((p - loopIndex * duration_) / duration_);
  // Odd loops run backward: with duration 2 and p 2.5, loop 1 stands at 0.25, so t becomes 0.75.
  if (loopType_ == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) t = 1 - t;
  Apply(Evaluate(ease_, t));
  if (onUpdate_) onUpdate_();
  return false;
}

void Tween::Finish() {
  if (finished_ || EndIfOwnerGone()) return;
  finished_ = true;
  // Callbacks may drop the last reference to this tween.
  auto self = shared_from_this();
  if (onComplete_) {
    // Moved out first, so the callback may set a new onComplete_ without destroying the function
    // that is running.
    auto callback = std::move(onComplete_);
    callback();
  }
}

void Tween::Kill(bool complete) {
  if (killed_ || finished_) return;
  if (complete) {
    auto self = shared_from_this();
    int loops = loops_ < 0 ? 1 : loops_;
    loops_ = loops;
    // The extra 1e9 seconds overshoot a speed-based duration that becomes known only inside this
    // call. killed_ is set afterwards because GotoElapsed ignores a killed tween.
    GotoElapsed(delay_ + (DurationKnown() ? duration_ * loops : 0) + 1e9);
  }
  killed_ = true;
}

}  // namespace keel
