// Sequence playback: each item is placed when the items before it know their length, so
// speed-based tweens find their start values and leftover time flows into the next item.
#include "engine/Sequence.h"

#include <algorithm>

namespace keel {

Sequence& Sequence::Add(Item item) {
  if (item.tween) item.tween->nested_ = true;
  items_.push_back(std::move(item));
  return *this;
}

Sequence& Sequence::Append(TweenPtr tween) {
  Item item;
  item.tween = std::move(tween);
  return Add(std::move(item));
}
Sequence& Sequence::Join(TweenPtr tween) {
  Item item;
  item.placement = Placement::Join;
  item.tween = std::move(tween);
  return Add(std::move(item));
}
Sequence& Sequence::Insert(double at, TweenPtr tween) {
  Item item;
  item.placement = Placement::Insert;
  item.insertAt = at;
  item.tween = std::move(tween);
  return Add(std::move(item));
}
Sequence& Sequence::AppendInterval(double seconds) {
  Item item;
  item.interval = seconds;
  return Add(std::move(item));
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  Item item;
  item.callback = std::move(callback);
  return Add(std::move(item));
}
Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
  Item item;
  item.placement = Placement::Insert;
  item.insertAt = at;
  item.callback = std::move(callback);
  return Add(std::move(item));
}

bool Sequence::GotoElapsed(double elapsed) {
  if (killed_ || finished_ || EndIfOwnerGone()) return true;
  elapsed_ = elapsed;
  if (elapsed_ < delay_ - 1e-9) return false;
  if (!started_) started_ = true;
  auto self = shared_from_this();  // a callback may kill or drop this sequence
  // Frame times add up with rounding; a hair short of a mark counts as on it.
  const double position = std::max(0.0, elapsed_ - delay_) + 1e-9;
  double cursor = 0, lastAppendStart = 0, end = 0;
  bool allPlaced = true;
  for (std::size_t i = 0; i < items_.size() && !killed_; ++i) {
    Item& item = items_[i];
    double start = item.placement == Placement::Insert ? item.insertAt
                   : item.placement == Placement::Join ? lastAppendStart
                                                       : cursor;
    double length = item.interval;
    if (item.tween) {
      if (!item.tween->DurationKnown() && position < start + item.tween->Delay()) {
        allPlaced = false;
        break;  // later items wait until this one knows how long it lasts
      }
      if (position >= start) item.tween->GotoElapsed(position - start);
      length = item.tween->FullDuration();
    } else if (item.callback && !item.fired && position >= start) {
      item.fired = true;
      if (EndIfOwnerGone()) return true;  // an earlier step may have destroyed the owner
      item.callback();
    }
    if (item.placement == Placement::Append) {
      lastAppendStart = start;
      cursor = start + length;
    } else if (item.placement == Placement::Join) {
      cursor = std::max(cursor, start + length);
    }
    end = std::max(end, start + length);
  }
  if (killed_) return true;
  duration_ = end;
  if (allPlaced && position >= end) {
    if (onUpdate_) onUpdate_();
    Finish();
    return true;
  }
  if (onUpdate_) onUpdate_();
  return false;
}

}  // namespace keel
