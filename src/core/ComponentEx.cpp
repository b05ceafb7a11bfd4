// Subscribe-to-all with the active-object filter.
#include "core/ComponentEx.h"

#include "core/GameEntry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam {

// Ties a component to the event bus from creation to destruction. Awake fills events with every ID
// and registers one handler for each; a sent event then goes through Dispatch to DoEvent.
// OnDestroy walks the same list, so events must not change in between.
void ComponentEx::RegisterEvent() {
  events.assign(kAllEventIDs.begin(), kAllEventIDs.end());
}

void ComponentEx::Awake() {
  if (!m_ResLoader) m_ResLoader = std::make_unique<keel::ResLoader>(GetEngine().GetAssets());
  RegisterEvent();
  EventManager* bus = GameEntry::Event();
  if (!bus) bus = EventManager::Instance();
  for (EventID id : events)
    bus->Register(id, this, [this](int key, const EventParams& param) { Dispatch(key, param); });
  subscribed_ = true;
}

void ComponentEx::Dispatch(int key, const EventParams& param) {
  // An event that arrives while the object is inactive is dropped, not kept for later.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  DoEvent(static_cast<EventID>(key), param);
}

void ComponentEx::OnDestroy() {
  if (m_ResLoader) m_ResLoader->Recycle();
  m_ResLoader.reset();
  if (subscribed_) {
    EventManager* bus = GameEntry::Event();
    if (!bus && EventManager::Exists()) bus = EventManager::Instance();
    if (bus)
      for (EventID id : events) bus->UnRegister(id, this);
    subscribed_ = false;
  }
}

}  // namespace Oxbeam
