// Toggle state, group rules and the check mark.
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/ToggleGroup.h"

namespace keel {

// Keeps a toggle's state, its check mark and its group in step. Load only stores fields; Awake
// then finds the group, joins it and shows the mark. A click goes through SetIsOn, which has the
// group switch the other members off before its own listeners hear of the change.
void Toggle::Load(const Json& fields) {
  Selectable::Load(fields);
  isOn_ = JsonBool(fields, "isOn", isOn_);
  graphicPath = JsonString(fields, "graphic", graphicPath);
  groupPath_ = JsonString(fields, "group", groupPath_);
}

void Toggle::Awake() {
  if (!groupPath_.empty() && !group_) {
    // "." means the toggle's own object; any other name is matched against the ancestors, and the
    // nearest match wins.
    GameObject* holder = groupPath_ == "." ? GetGameObject() : nullptr;
    for (GameObject* o = GetGameObject()->Parent(); o && !holder; o = o->Parent())
      if (o->Name() == groupPath_) holder = o;
    if (holder) SetGroup(holder->GetComponent<ToggleGroup>());
  }
  ShowState();
}

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(this);
  group_ = nullptr;
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group_) {
    group_->Register(this);
    // A toggle that joins while on switches off a member that was on before, and that member's
    // listeners are told.
    if (isOn_) group_->NotifyOn(this);
  }
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // In a group that may not be left empty, pressing the toggle that is on changes nothing.
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // The state is stored before the group is told, so listeners of the members going off already
  // see this one on.
  isOn_ = on;
  ShowState();
  if (on && group_) group_->NotifyOn(this);
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowState();
  if (on && group_) {
    // Goes round NotifyOn, which would fire the others' events. The nested calls pass false, so
    // they go no deeper.
    for (Toggle* t : group_->Members())
      if (t != this && t->IsOn()) t->SetIsOnWithoutNotify(false);
  }
}

void Toggle::ShowState() {
  if (graphicPath.empty() || !GetGameObject()) return;
  if (GameObject* mark = GetGameObject()->Find(graphicPath)) mark->SetActive(isOn_);
}

}  // namespace keel
