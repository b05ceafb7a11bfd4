// What a widget that reacts to the pointer implements; presses go to the nearest such widget at
// or above the drawn element under the pointer.
#pragma once

#include "engine/Vector.h"

namespace keel {

struct PointerEvent {
  Vec2 position;       // screen pixels, bottom-left origin
  Vec2 delta;          // movement since the previous frame
  Vec2 pressPosition;  // where the press began
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // False: the press is taken by the interface but nothing happens (a disabled button).
  virtual bool AcceptsPointer() const { return true; }
  // Drags go to the nearest widget that wants them (a list scrolls under its buttons).
  virtual bool WantsDrag() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Release over the same widget that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  // The pointer left the pressed widget while held.
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
};

}  // namespace keel
