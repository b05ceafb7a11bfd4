// Group transparency of a widget and its children, and whether they take presses.
#pragma once

#include "engine/Component.h"

namespace keel {

class CanvasGroup : public Component {
 public:
  void Load(const Json& fields) override {
    alpha = JsonFloat(fields, "alpha", alpha);
    interactable = JsonBool(fields, "interactable", interactable);
    blocksRaycasts = JsonBool(fields, "blocksRaycasts", blocksRaycasts);
  }

  float alpha = 1;
  // False: the buttons below ignore presses (the press still lands on the group).
  bool interactable = true;
  // False: presses pass through the group to whatever lies under it.
  bool blocksRaycasts = true;
};

}  // namespace keel
