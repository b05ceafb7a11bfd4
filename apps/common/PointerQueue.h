// Pointer states a front-end has seen but not yet given to the game, and the zoom steps since
// the last frame. The engine reads one pointer state a frame, so a press and release within one
// frame wait for the next frame rather than being lost.
#pragma once

#include <deque>

#include "engine/Vector.h"

namespace keel {
class Input;
}

namespace Oxbeam {

class PointerQueue {
 public:
  // The pointer is at position, pressed or not; touch for a finger.
  void Push(keel::Vec2 position, bool down, bool touch);
  // Whether the newest state (given or waiting) is pressed.
  bool Down() const { return waiting_.empty() ? current_.down : waiting_.back().down; }
  void AddZoom(float steps) { zoomSteps_ += steps; }
  // Gives the game the oldest waiting state, if any, and the zoom gathered since the last call.
  void Feed(keel::Input& input);

 private:
  struct State {
    keel::Vec2 position;
    bool down = false;
    bool touch = false;
  };
  std::deque<State> waiting_;
  State current_;
  float zoomSteps_ = 0;
};

}  // namespace Oxbeam
