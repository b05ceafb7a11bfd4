// A timeline of tweens, intervals and callbacks that plays as one tween.
#pragma once

#include <functional>
#include <vector>

#include "engine/Tween.h"

namespace keel {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0) { SetEase(Ease::Linear); }

  // After everything appended so far.
  Sequence& Append(TweenPtr tween);
  // Together with the last appended tween.
  Sequence& Join(TweenPtr tween);
  // At a fixed time from the sequence's start.
  Sequence& Insert(double atSeconds, TweenPtr tween);
  // The same, for a tween still being configured in a chain of setters.
  Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
  Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
  Sequence& Insert(double atSeconds, Tween& tween) {
    return Insert(atSeconds, tween.shared_from_this());
  }
  Sequence& AppendInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

 protected:
  bool GotoElapsed(double elapsed) override;

 private:
  enum class Placement { Append, Join, Insert };
  struct Item {
    Placement placement = Placement::Append;
    double insertAt = 0;
    TweenPtr tween;                  // a tween, or
    std::function<void()> callback;  // a callback, or
    double interval = 0;             // an interval
    bool fired = false;
  };
  Sequence& Add(Item item);
  std::vector<Item> items_;
};

}  // namespace keel
