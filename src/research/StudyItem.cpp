// A node shows its item's state when filled and follows the ends of research through events.
#include "research/StudyItem.h"

#include <any>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Oxbeam {

// Binds a pooled node to one research item at a time: Awake finds the widgets and the toggle, Init
// fills the node, and OnRecycle releases it. A choice runs through the toggle, whose change calls
// choseitem and then Choose, which sends the item out as an event. DoEvent brings in finished
// research and choices made elsewhere.
void StudyItem::Awake() {
  PoolObj::Awake();
  w_ = PanelWidgets(GetGameObject(), PoolName);
  toggle_ = GetGameObject()->GetComponent<keel::Toggle>();
  if (toggle_) toggle_->onValueChanged.AddListener([this](bool on) { choseitem(on); });
}

void StudyItem::OnRecycle() {
  // A node waiting in its pool belongs to no tree.
  if (toggle_) {
    toggle_->SetGroup(nullptr);
    toggle_->SetIsOnWithoutNotify(false);
  }
  // With data null, DoEvent and choseitem do nothing until the next Init.
  data = nullptr;
}

void StudyItem::Init(ResearchItemData* item, keel::ToggleGroup* group) {
  data = item;
  if (!item) return;
  w_.SetIcon("Icon", item->IconName);
  if (toggle_) {
    // Switched off before it joins the group, so a node filled again does not enter as the chosen
    // one.
    toggle_->SetIsOnWithoutNotify(false);
    toggle_->SetGroup(group);
  }
  // The last item's connector may still be showing; a TreeType other than 1 or 3 shows neither.
  w_.Hide({"Tree1", "Tree3"});
  if (item->TreeType == 3) w_.SetActive("Tree3", true);
  if (item->TreeType == 1) w_.SetActive("Tree1", true);
  ShowState();
}

void StudyItem::ShowAvailable(bool available) {
  // DoEvent calls this without ShowState, so the locked look has to be cleared here as well.
  w_.Hide({"Green", "Blue", "Lock", "TimeIcon_blue", "TimeIcon_grey"});
  w_.SetActive(available ? "Blue" : "Lock", true);
  w_.SetActive(available ? "TimeIcon_blue" : "TimeIcon_grey", true);
  w_.SetActive("Time", true);
  w_.SetText("Time", Util::Second2Times(data->BuildTime));
  w_.SetActive("Price", true);
  w_.SetText("Price/Num", UtilExtension::int2String(data->Price));
}

void StudyItem::ShowState() {
  w_.Hide({"Green", "Blue", "Lock", "TimeIcon_blue", "TimeIcon_grey", "Time", "Price"});
  if (data->Studyed()) {
    w_.SetActive("Green", true);
    return;
  }
  // A running item has its prerequisite, so it keeps the open look.
  bool open =
      data->Dependy == "null" || GameEntry::Data()->GetOneReserchItem(data->Dependy).Studyed();
  // A Dependy of "null" is text that marks an item without a prerequisite; it counts as open and
  // is not looked up.
  ShowAvailable(open);
}

void StudyItem::Choose() {
  if (toggle_ && toggle_->Group()) toggle_->Group()->allowSwitchOff = false;
  GameEntry::Event()->Send(EventID::RefreshstudyItemName, {*data});
}

void StudyItem::choseitem(bool on) {
  // Switching off, as when another node of the group takes over, sends nothing.
  if (on && data) Choose();
}

void StudyItem::DoEvent(EventID eventID, const EventParams& param) {
  if (!data) return;
  std::string id = ParamText(param, 0);
  if (eventID == EventID::RefreshStudyItemUI) {
    // When item A finishes, the node of A turns green, and a node whose Dependy is A goes from
    // locked to available.
    if (id == data->ID && data->Studyed()) {
      ShowState();
    } else if (id == data->Dependy && !data->Studyed() &&
               GameEntry::Data()->GetOneReserchItem(id).Studyed()) {
      ShowAvailable(true);
    }
  } else if (eventID == EventID::ChoseStudyItem && id == data->ID) {
    if (toggle_ && toggle_->Group()) toggle_->Group()->allowSwitchOff = false;
    // A toggle that is already on would report no change, so Choose is then called directly.
    if (toggle_ && !toggle_->IsOn())
      toggle_->SetIsOn(true);  // the change of state chooses the node
    else
      Choose();
  }
}

KEEL_REGISTER_COMPONENT(StudyItem);

}  // namespace Oxbeam
