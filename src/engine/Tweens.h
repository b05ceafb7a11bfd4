// The tween vocabulary: moves, rotations, scales, value changes, delays and sequences.
#pragma once

#include <functional>
#include <memory>

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace keel {

class Transform;

// A tween from a getter's value at start-up to an end value, written through a setter.
template <typename V>
class ValueTween : public Tween {
 public:
  ValueTween(std::function<V()> getter, std::function<void(V)> setter, V end, double duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 protected:
  void Startup() override { start_ = getter_(); }
  double Distance() const override;
  void Apply(float eased) override { setter_(Lerp(start_, end_, eased)); }

 private:
  static V Lerp(const V& a, const V& b, float t);
  std::function<V()> getter_;
  std::function<void(V)> setter_;
  V start_{};
  V end_;
};

// Every factory registers its tween with the running engine; it plays from the next frame.
TweenPtr To(std::function<float()> getter, std::function<void(float)> setter, float end,
            double duration);
TweenPtr To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end,
            double duration);
TweenPtr To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
            double duration);
// Calls setter with values from 'from' to 'to'.
TweenPtr DoValue(float from, float to, double duration, std::function<void(float)> setter);
// A timer: nothing moves, the completion callback runs after the given seconds.
TweenPtr DoDelay(double seconds, std::function<void()> callback);

TweenPtr DoMove(Transform& t, Vec3 to, double duration);
TweenPtr DoMoveX(Transform& t, float to, double duration);
TweenPtr DoMoveY(Transform& t, float to, double duration);
TweenPtr DoMoveZ(Transform& t, float to, double duration);
TweenPtr DoLocalMove(Transform& t, Vec3 to, double duration);
TweenPtr DoLocalMoveX(Transform& t, float to, double duration);
TweenPtr DoLocalMoveY(Transform& t, float to, double duration);
TweenPtr DoLocalMoveZ(Transform& t, float to, double duration);
// Euler angles in degrees; each angle takes the shorter way round.
TweenPtr DoRotate(Transform& t, Vec3 toEuler, double duration);
TweenPtr DoLocalRotate(Transform& t, Vec3 toEuler, double duration);
TweenPtr DoScale(Transform& t, Vec3 to, double duration);
TweenPtr DoScale(Transform& t, float to, double duration);

std::shared_ptr<Sequence> MakeSequence();

// Registers a tween made by hand (for widget tweens outside the engine core).
TweenPtr Play(TweenPtr tween);
// Kills the tweens on a target of the running engine.
int Kill(const void* target, bool complete = false);

}  // namespace keel
