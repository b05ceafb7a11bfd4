// Moves while the button stays as it was only update the newest state.
#include "PointerQueue.h"

#include "engine/ui/Input.h"

namespace Oxbeam {

void PointerQueue::Push(keel::Vec2 position, bool down, bool touch) {
  if (!waiting_.empty() && Down() == down)
    waiting_.back().position = position;
  else
    waiting_.push_back({position, down, touch});
}

// The pointer moves only when the front-end reports something: between events the input keeps
// its state, so a script's press and release reach the game as they do headless.
void PointerQueue::Feed(keel::Input& input) {
  if (!waiting_.empty()) {
    current_ = waiting_.front();
    waiting_.pop_front();
    input.SetPointer(current_.position, current_.down,
                     current_.touch ? keel::PointerKind::Touch : keel::PointerKind::Mouse);
  }
  if (zoomSteps_ != 0) input.AddZoom(zoomSteps_);
  zoomSteps_ = 0;
}

}  // namespace Oxbeam
