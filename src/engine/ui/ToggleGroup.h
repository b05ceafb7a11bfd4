// Keeps at most one toggle of a group on; with allowSwitchOff false, exactly one once any is on.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace keel {

class Toggle;

class ToggleGroup : public Component {
 public:
  void Load(const Json& fields) override {
    allowSwitchOff = JsonBool(fields, "allowSwitchOff", allowSwitchOff);
  }
  // Members outlive a group that goes away with its panel (pooled rows): they leave it first.
  void OnDestroy() override;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // A member was switched on: every other member goes off.
  void NotifyOn(Toggle* toggle);
  bool AnyOn() const;
  const std::vector<Toggle*>& Members() const { return toggles_; }

  bool allowSwitchOff = false;

 private:
  std::vector<Toggle*> toggles_;
};

}  // namespace keel
