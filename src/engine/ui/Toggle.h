// An on/off widget, optionally in a group; its value-changed event tells listeners the new state.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace keel {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  void Load(const Json& fields) override;
  void Awake() override;
  void OnDestroy() override;
  void OnPointerClick(const PointerEvent&) override;

  bool IsOn() const { return isOn_; }
  // Sets the state and tells the listeners if it changed.
  void SetIsOn(bool on);
  // Sets the state without telling anyone (filling a panel).
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* group);
  ToggleGroup* Group() const { return group_; }

  UIEvent<bool> onValueChanged;
  // Shown while on (the check mark); path relative to the toggle's object in assets.
  std::string graphicPath;

 private:
  void ShowState();
  bool isOn_ = false;
  ToggleGroup* group_ = nullptr;
  std::string groupPath_;
};

}  // namespace keel
