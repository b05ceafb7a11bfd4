// Tween factories bound to transforms; each tween's target is the transform it moves.
#include "engine/Tweens.h"

#include <cmath>

#include "engine/BlockPool.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace keel {

// Builds tweens from a getter, a setter and an end value, and registers them with the current
// engine's tween manager. The transform factories wrap a Transform's accessors, pass them through
// To, and let OnTransform attach the target and owner. Registration comes first, but the manager
// steps a new tween only at its next update, so settings chained onto the returned pointer still
// count from the start. The getter supplies the start value when the tween begins, after its
// delay.
template <>
double ValueTween<float>::Distance() const {
  return std::fabs(end_ - start_);
}
template <>
double ValueTween<Vec3>::Distance() const {
  return Vec3::Distance(end_, start_);
}
// Sums the channel differences, alpha included: from (0, 0, 0) to (1, 0.5, 0) at equal alpha is
// 1.5, so a speed of 0.5 takes 3 seconds.
template <>
double ValueTween<Color>::Distance() const {
  return std::fabs(end_.a - start_.a) + std::fabs(end_.r - start_.r) +
         std::fabs(end_.g - start_.g) + std::fabs(end_.b - start_.b);
}
// Does not clamp t, so curves that overshoot do so here too: 0 to 10 at 1.1 gives 11.
template <>
float ValueTween<float>::Lerp(const float& a, const float& b, float t) {
  return a + (b - a) * t;
}
template <>
Vec3 ValueTween<Vec3>::Lerp(const Vec3& a, const Vec3& b, float t) {
  return Vec3::Lerp(a, b, t);
}
template <>
Color ValueTween<Color>::Lerp(const Color& a, const Color& b, float t) {
  return Color::Lerp(a, b, t);
}

namespace {
// Tweens are made all through play (every piece's ride, every pop-up): they and their shared
// count come from the block pool.
template <typename T, typename... Args>
std::shared_ptr<T> Make(Args&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}
}  // namespace

TweenPtr Play(TweenPtr tween) {
  return Engine::Current().Tweens().Add(std::move(tween));
}

// Returns how many tweens were hit; a null target hits none, and tweens driven by a sequence are
// passed over.
int Kill(const void* target, bool complete) {
  return Engine::Current().Tweens().KillTarget(target, complete);
}

TweenPtr To(std::function<float()> g, std::function<void(float)> s, float end, double duration) {
  return Play(Make<ValueTween<float>>(std::move(g), std::move(s), end, duration));
}
TweenPtr To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 end, double duration) {
  return Play(Make<ValueTween<Vec3>>(std::move(g), std::move(s), end, duration));
}
TweenPtr To(std::function<Color()> g, std::function<void(Color)> s, Color end, double duration) {
  return Play(Make<ValueTween<Color>>(std::move(g), std::move(s), end, duration));
}

// The start is fixed at the call, unlike a getter that reads live state. No target or owner is
// set, so Kill by target finds this tween only if the caller adds one.
TweenPtr DoValue(float from, float to, double duration, std::function<void(float)> setter) {
  return To([from] { return from; }, std::move(setter), to, duration);
}

// The wait is the tween's duration, not its delay_, so a delay set by the caller comes on top.
// With 0 seconds the callback runs on the tween's first step.
TweenPtr DoDelay(double seconds, std::function<void()> callback) {
  TweenPtr t = DoValue(0, 1, seconds, [](float) {});
  t->SetEase(Ease::Linear).OnComplete(std::move(callback));
  return t;
}

namespace {
// The getters and setters hold a bare Transform pointer. The owner's alive token makes GotoElapsed
// stop before it calls them once the object is destroyed, so a caller that replaces the owner
// takes over that duty.
TweenPtr OnTransform(Transform& t, TweenPtr tween) {
  tween->SetTarget(&t).SetOwner(t.Owner());
  return tween;
}

// fmod leaves a difference strictly between -360 and 360, so one correction is enough. From 350 to
// 10 the difference -340 becomes 20 and the result is 370: the end may lie outside 0..360, and
// whole extra turns are dropped.
float ShortestTo(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return from + d;
}

TweenPtr RotateTo(Transform& t, Vec3 toEuler, double duration, bool local) {
  Transform* tr = &t;
  auto getter = [tr, local] { return local ? tr->LocalEulerAngles() : tr->EulerAngles(); };
  auto setter = [tr, local](Vec3 e) {
    if (local)
      tr->SetLocalEulerAngles(e);
    else
      tr->SetEulerAngles(e);
  };
  // Read at the call to choose the direction of each angle; Startup reads the getter again for the
  // start value.
  Vec3 from = getter();
  Vec3 end{ShortestTo(from.x, toEuler.x), ShortestTo(from.y, toEuler.y),
           ShortestTo(from.z, toEuler.z)};
  return OnTransform(t, To(getter, setter, end, duration));
}
}  // namespace

// Each step converts the world point into the parent's current space, so the path stays in world
// space even while the parent moves; DoLocalMove is carried along with the parent instead.
TweenPtr DoMove(Transform& t, Vec3 to, double duration) {
  Transform* tr = &t;
  return OnTransform(
      t, To([tr] { return tr->Position(); }, [tr](Vec3 p) { tr->SetPosition(p); }, to, duration));
}

TweenPtr DoLocalMove(Transform& t, Vec3 to, double duration) {
  Transform* tr = &t;
  return OnTransform(t, To([tr] { return tr->LocalPosition(); },
                           [tr](Vec3 p) { tr->SetLocalPosition(p); }, to, duration));
}

namespace {
// One axis of a move; the other axes keep whatever they hold while it plays. The getter and
// setter hold no more than the transform, the axis and the frame, which std::function keeps
// in place without a heap block.
struct Axis {
  Transform* tr;
  int axis;
  bool local;
  Vec3 Get() const { return local ? tr->LocalPosition() : tr->Position(); }
  void Set(Vec3 p) const { local ? tr->SetLocalPosition(p) : tr->SetPosition(p); }
  // Returns a reference into the caller's copy, so a write reaches the transform only through a
  // later Set.
  static float& Of(Vec3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
};

TweenPtr MoveAxis(Transform& t, int axis, float to, double duration, bool local) {
  // Captured by value below, since the getter and setter outlive this call.
  const Axis a{&t, axis, local};
  return OnTransform(t, To(
                            [a] {
                              Vec3 p = a.Get();
                              return Axis::Of(p, a.axis);
                            },
                            [a](float value) {
                              // Read afresh at each step, so an X and a Y move can run on one
                              // transform together without either undoing the other.
                              Vec3 p = a.Get();
                              Axis::Of(p, a.axis) = value;
                              a.Set(p);
                            },
                            to, duration));
}
}  // namespace

TweenPtr DoMoveX(Transform& t, float to, double d) {
  return MoveAxis(t, 0, to, d, false);
}
TweenPtr DoMoveY(Transform& t, float to, double d) {
  return MoveAxis(t, 1, to, d, false);
}
TweenPtr DoMoveZ(Transform& t, float to, double d) {
  return MoveAxis(t, 2, to, d, false);
}
TweenPtr DoLocalMoveX(Transform& t, float to, double d) {
  return MoveAxis(t, 0, to, d, true);
}
TweenPtr DoLocalMoveY(Transform& t, float to, double d) {
  return MoveAxis(t, 1, to, d, true);
}
TweenPtr DoLocalMoveZ(Transform& t, float to, double d) {
  return MoveAxis(t, 2, to, d, true);
}

TweenPtr DoRotate(Transform& t, Vec3 e, double d) {
  return RotateTo(t, e, d, false);
}
TweenPtr DoLocalRotate(Transform& t, Vec3 e, double d) {
  return RotateTo(t, e, d, true);
}

TweenPtr DoScale(Transform& t, Vec3 to, double duration) {
  Transform* tr = &t;
  return OnTransform(t, To([tr] { return tr->LocalScale(); },
                           [tr](Vec3 s) { tr->SetLocalScale(s); }, to, duration));
}

// Each axis runs from its own start to the shared end: (1, 2, 1) scaled to 3 changes by 2, 1 and
// 2.
TweenPtr DoScale(Transform& t, float to, double duration) {
  return DoScale(t, Vec3{to, to, to}, duration);
}

// Returns its own pointer because Play hands back the base TweenPtr. The manager holds a share
// too, so dropping the result does not stop the sequence.
std::shared_ptr<Sequence> MakeSequence() {
  auto s = Make<Sequence>();
  Play(s);
  return s;
}

}  // namespace keel
