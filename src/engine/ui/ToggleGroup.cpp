// Group membership: switching one member on switches the others off.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace keel {

// Holds the members of a toggle group as plain pointers and switches the others off, through their
// own SetIsOn, when one goes on.
void ToggleGroup::OnDestroy() {
  // A copy, because SetGroup(nullptr) calls Unregister, which erases from toggles_ during the
  // loop.
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members) t->SetGroup(nullptr);
  toggles_.clear();
}

void ToggleGroup::Register(Toggle* toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end())
    toggles_.push_back(toggle);
}
void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase(toggles_, toggle);
}
void ToggleGroup::NotifyOn(Toggle* toggle) {
  // Copied since SetIsOn runs listeners, which may change the membership.
  std::vector<Toggle*> others = toggles_;
  for (Toggle* t : others)
    if (t != toggle && t->IsOn()) t->SetIsOn(false);
}
bool ToggleGroup::AnyOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
}

}  // namespace keel
