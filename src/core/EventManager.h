// The synchronous event bus: handlers per event, called in registration order at each send.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/EventID.h"
#include "core/MonoSingleton.h"
#include "engine/Component.h"

namespace Oxbeam {

// The untyped parameters of an event (a site ID as std::string, an amount as double ...).
using EventParams = std::vector<std::any>;
using EventHandler = std::function<void(int eventID, const EventParams& param)>;

// Reads a text parameter; absent or of another type gives the empty text.
std::string ParamText(const EventParams& param, std::size_t index);

class EventManager : public MonoSingleton<EventManager> {
 public:
  using Handle = long long;

  // Adds the handler for the event; owner identifies it for UnRegister. Returns a handle.
  Handle Register(EventID eventID, const void* owner, EventHandler handler);
  // The same bound to a component's life: once it has gone the handler is never called again,
  // even by a send under way when it went.
  Handle Register(EventID eventID, const keel::Component* owner, EventHandler handler);
  // Removes one registration of owner's handler from the event.
  void UnRegister(EventID eventID, const void* owner);
  void UnRegisterHandle(EventID eventID, Handle handle);
  void UnRegister(EventID eventID);
  void UnRegisterAll();
  // Calls every handler registered when the send began, in registration order.
  void Send(EventID eventID, const EventParams& param = {});
  // The text is the event's decimal value (the guide script names events this way).
  void Send(const std::string& eventID, const EventParams& param = {});
  std::size_t HandlerCount(EventID eventID) const;

 private:
  struct Entry {
    Handle handle;
    const void* owner;
    EventHandler handler;
    std::shared_ptr<const bool> ownerAlive;
    bool OwnerGone() const { return ownerAlive && !*ownerAlive; }
  };
  std::unordered_map<int, std::vector<std::shared_ptr<const Entry>>> handlers_;
  // The handlers of the sends under way, each send's on top of the one it interrupted; kept
  // between sends, so a send allocates nothing.
  std::vector<std::shared_ptr<const Entry>> sending_;
  Handle nextHandle_ = 1;
};

}  // namespace Oxbeam
