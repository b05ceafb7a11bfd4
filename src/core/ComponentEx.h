// Base of the game's event-aware scene components: subscribed to every event at creation, it
// passes events on to DoEvent only while its object is active in the scene.
#pragma once

#include <memory>
#include <vector>

#include "core/EventManager.h"
#include "engine/Assets.h"
#include "engine/Component.h"

namespace Oxbeam {

class ComponentEx : public keel::Component {
 public:
  // Creation hook: the asset loader, then the subscriptions. Subclasses call it first.
  void Awake() override;
  // Destruction hook: hands the loader back and unsubscribes from every event.
  void OnDestroy() override;
  virtual void DoEvent(EventID eventID, const EventParams& param) {
    (void)eventID;
    (void)param;
  }

 protected:
  void RegisterEvent();

  std::unique_ptr<keel::ResLoader> m_ResLoader;
  std::vector<EventID> events;

 private:
  void Dispatch(int key, const EventParams& param);
  bool subscribed_ = false;
};

}  // namespace Oxbeam
