// The per-frame tween pass, iterating over a copy so callbacks may add and kill tweens.
#include "engine/TweenManager.h"

#include <algorithm>

namespace keel {

TweenPtr TweenManager::Add(TweenPtr tween) {
  pending_.push_back(tween);
  return tween;
}

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
  for (auto& t : pending_)
    if (!t->nested_) running_.push_back(std::move(t));
  pending_.clear();
  std::vector<TweenPtr> pass = running_;
  for (const TweenPtr& t : pass) {
    if (!t->IsActive() || t->nested_) continue;
    t->GotoElapsed(t->elapsed_ + (t->unscaled_ ? unscaledDelta : scaledDelta));
  }
  std::erase_if(running_, [](const TweenPtr& t) { return !t->IsActive() || t->nested_; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  auto kill = [&](std::vector<TweenPtr> list) {
    for (const TweenPtr& t : list)
      if (t->IsActive() && !t->nested_ && t->Target() == target) {
        t->Kill(complete);
        ++killed;
      }
  };
  kill(running_);
  kill(pending_);
  return killed;
}

void TweenManager::KillOwner(const GameObject* owner) {
  for (auto* list : {&running_, &pending_})
    for (const TweenPtr& t : *list)
      if (t->Owner() == owner) t->killed_ = true;
}

void TweenManager::KillAll() {
  for (auto* list : {&running_, &pending_})
    for (const TweenPtr& t : *list) t->killed_ = true;
  running_.clear();
  pending_.clear();
}

std::size_t TweenManager::ActiveCount() const {
  auto active = [](const TweenPtr& t) { return t->IsActive() && !t->nested_; };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), active) +
                                  std::count_if(pending_.begin(), pending_.end(), active));
}

std::size_t TweenManager::ActiveCount(const void* target) const {
  auto match = [&](const TweenPtr& t) {
    return t->IsActive() && !t->nested_ && t->Target() == target;
  };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), match) +
                                  std::count_if(pending_.begin(), pending_.end(), match));
}

}  // namespace keel
