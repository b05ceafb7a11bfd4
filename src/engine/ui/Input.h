// The pointer as the front-end reports it: position and button state each frame, plus zoom
// steps (wheel or pinch). Presses and releases are derived once per frame.
#pragma once

#include "engine/Vector.h"

namespace keel {

// What the pointer is: a mouse holds still between press and release, a finger moves a little.
enum class PointerKind { Mouse, Touch };

class Input {
 public:
  // The state now (screen pixels from the bottom-left corner); call before the frame runs.
  void SetPointer(Vec2 position, bool down, PointerKind kind = PointerKind::Mouse) {
    position_ = position;
    down_ = down;
    kind_ = kind;
  }
  // Zoom steps since the last frame (positive zooms in).
  void AddZoom(float steps) { zoom_ += steps; }

  // Called by the engine at the start of a frame.
  void BeginFrame() {
    pressed_ = down_ && !wasDown_;
    released_ = !down_ && wasDown_;
    delta_ = position_ - lastPosition_;
    frameZoom_ = zoom_;
    zoom_ = 0;
    wasDown_ = down_;
    lastPosition_ = position_;
  }

  Vec2 Position() const { return position_; }
  Vec2 Delta() const { return delta_; }
  bool GetPointer() const { return down_; }
  bool GetPointerDown() const { return pressed_; }
  bool GetPointerUp() const { return released_; }
  float ZoomDelta() const { return frameZoom_; }
  PointerKind Kind() const { return kind_; }

 private:
  Vec2 position_, lastPosition_, delta_;
  bool down_ = false, wasDown_ = false, pressed_ = false, released_ = false;
  float zoom_ = 0, frameZoom_ = 0;
  PointerKind kind_ = PointerKind::Mouse;
};

}  // namespace keel
