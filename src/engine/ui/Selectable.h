// Base of the pressable widgets: an interactable switch that canvas groups above can override.
#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerHandler.h"

namespace keel {

class Selectable : public Component, public PointerHandler {
 public:
  void Load(const Json& fields) override { interactable = JsonBool(fields, "interactable", true); }
  // Own switch, enabled, active, and every canvas group above allows interaction.
  bool IsInteractable() const;
  bool AcceptsPointer() const override { return IsInteractable(); }

  bool interactable = true;
};

}  // namespace keel
