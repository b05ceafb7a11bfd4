// The per-frame tween pass; callbacks may add and kill tweens while it runs.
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
  // By index over the live list, without a copy: tweens added by callbacks wait in pending_ for
  // the next frame, and a KillAll from a callback empties the list, which ends the pass. Each
  // call holds its tween, so a tween killed during its own step lives until the step is done.
  for (std::size_t i = 0; i < running_.size(); ++i) {
    TweenPtr t = running_[i];
    if (!t->IsActive() || t->nested_) continue;
    t->GotoElapsed(t->elapsed_ + (t->unscaled_ ? unscaledDelta : scaledDelta));
  }
  std::erase_if(running_, [](const TweenPtr& t) { return !t->IsActive() || t->nested_; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // By index over the live lists, no copies: a completion callback may add tweens (they go to
  // the end of pending_ and are not this kill's) or clear everything, so each bound is its list
  // as it was before the first kill, cut to what is left; only a hit holds its tween.
  const std::size_t bounds[] = {running_.size(), pending_.size()};
  std::vector<TweenPtr>* lists[] = {&running_, &pending_};
  for (int l = 0; l < 2; ++l) {
    std::vector<TweenPtr>& list = *lists[l];
    for (std::size_t i = 0; i < std::min(bounds[l], list.size()); ++i) {
      const Tween& t = *list[i];
      if (!t.IsActive() || t.nested_ || t.Target() != target) continue;
      TweenPtr hit = list[i];
      hit->Kill(complete);
      ++killed;
    }
  }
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
