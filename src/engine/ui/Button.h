// A pressable widget with a click event (release over the button that was pressed).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace keel {

class Button : public Selectable {
 public:
  void OnPointerDown(const PointerEvent& e) override { onDown.Invoke(e); }
  void OnPointerUp(const PointerEvent& e) override { onUp.Invoke(e); }
  void OnPointerExit(const PointerEvent& e) override { onExit.Invoke(e); }
  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Invoke();
  }

  UIEvent<> onClick;
  // Press, release and leave, for buttons with hold behaviour.
  UIEvent<const PointerEvent&> onDown, onUp, onExit;
};

}  // namespace keel
