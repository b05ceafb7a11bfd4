// Owns the running tweens and advances them once per frame in scaled or real time.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Tween.h"

namespace keel {

class GameObject;

class TweenManager {
 public:
  // New tweens start playing at the next update; tweens put into a sequence are left to it.
  TweenPtr Add(TweenPtr tween);
  void Update(double scaledDelta, double unscaledDelta);
  // Kills the tweens on a target (a transform, a widget, any pointer given as target).
  int KillTarget(const void* target, bool complete = false);
  // Quietly ends the tweens of a destroyed object.
  void KillOwner(const GameObject* owner);
  void KillAll();
  std::size_t ActiveCount() const;
  std::size_t ActiveCount(const void* target) const;

 private:
  std::vector<TweenPtr> running_;
  std::vector<TweenPtr> pending_;
};

}  // namespace keel
