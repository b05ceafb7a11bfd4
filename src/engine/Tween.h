// One animated change over time: settings, playback by position, completion and kill.
#pragma once

#include <functional>
#include <memory>

#include "engine/Ease.h"

namespace keel {

class Component;
class GameObject;
class Sequence;
class TweenManager;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& SetDelay(double seconds) {
    delay_ = seconds;
    return *this;
  }
  // loops: how many times to play (-1: forever).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  // true: advances in real time, also while the game's time scale is 0.
  Tween& SetUpdate(bool ignoreTimeScale) {
    unscaled_ = ignoreTimeScale;
    return *this;
  }
  // The duration given at creation becomes a speed in units per second.
  Tween& SetSpeedBased(bool speedBased = true) {
    speedBased_ = speedBased;
    return *this;
  }
  Tween& SetTarget(const void* target) {
    target_ = target;
    return *this;
  }
  // A destroyed owner ends the tween quietly: once it has gone, no update or completion
  // callback of the tween runs. A component owner binds the tween to the component's own life
  // (it may be removed before its object).
  Tween& SetOwner(const GameObject* owner);
  Tween& SetOwner(const Component* owner);
  Tween& OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
  }
  Tween& OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
  }

  // Ends the tween; with complete, it first jumps to its end and runs its completion callback.
  void Kill(bool complete = false);
  void Complete() { Kill(true); }
  bool IsActive() const { return !killed_ && !finished_; }
  // The owner given to SetOwner has been destroyed.
  bool OwnerGone() const { return ownerAlive_ && !*ownerAlive_; }
  bool IsComplete() const { return finished_; }
  bool IsStarted() const { return started_; }
  bool IgnoresTimeScale() const { return unscaled_; }
  const void* Target() const { return target_; }
  const GameObject* Owner() const { return owner_; }
  double Delay() const { return delay_; }
  // Seconds of one loop; for a speed-based tween known once it has started.
  double Duration() const { return duration_; }
  bool DurationKnown() const { return !speedBased_ || started_; }
  // Delay plus every loop (infinite loops count as one).
  double FullDuration() const { return delay_ + duration_ * (loops_ < 0 ? 1 : loops_); }
  double Elapsed() const { return elapsed_; }

 protected:
  explicit Tween(double durationOrSpeed) : duration_(durationOrSpeed) {}
  // Captures the start values when the tween first runs, after its delay.
  virtual void Startup() {}
  // Distance covered, for speed-based tweens (read after Startup).
  virtual double Distance() const { return 0; }
  // Applies the eased progress 0..1 (may leave 0..1 for back and elastic curves).
  virtual void Apply(float eased) { (void)eased; }

 protected:
  friend class Sequence;
  friend class TweenManager;
  // Moves the playhead to elapsed seconds; returns true once the tween is finished.
  virtual bool GotoElapsed(double elapsed);
  void Finish();
  // Ends the tween quietly if its owner has gone; true then.
  bool EndIfOwnerGone();

  double duration_ = 0;
  double delay_ = 0;
  double elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool unscaled_ = false;
  bool speedBased_ = false;
  bool started_ = false;
  bool finished_ = false;
  bool killed_ = false;
  bool nested_ = false;  // driven by a sequence, not by the manager
  const void* target_ = nullptr;
  const GameObject* owner_ = nullptr;
  std::shared_ptr<const bool> ownerAlive_;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace keel
