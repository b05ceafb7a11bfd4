// Dispatch over a copy of the handler list, so handlers may subscribe and unsubscribe freely.
#include "core/EventManager.h"

#include <algorithm>
#include <charconv>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"

namespace Oxbeam {

// Keeps a list of handlers for each event ID and calls them synchronously from Send. Register
// appends a shared entry and the UnRegister forms take entries out. Send works on its own copy of
// the pointers, stacked in sending_, so a handler may change the lists or send another event.
// Entries bound to a component carry its alive token, which is checked just before the call.
std::string ParamText(const EventParams& param, std::size_t index) {
  if (index >= param.size()) return {};
  // any_cast matches the exact stored type, and a literal is held as const char*, so both text
  // forms are tried.
  if (const auto* s = std::any_cast<std::string>(&param[index])) return *s;
  if (const auto* c = std::any_cast<const char*>(&param[index])) return *c;
  return {};
}

EventManager::Handle EventManager::Register(EventID eventID, const void* owner,
                                            EventHandler handler) {
  Handle handle = nextHandle_++;
  // Without a token the entry never counts as gone, so this owner has to unregister before it
  // dies.
  handlers_[static_cast<int>(eventID)].push_back(
      std::make_shared<const Entry>(Entry{handle, owner, std::move(handler), nullptr}));
  return handle;
}

EventManager::Handle EventManager::Register(EventID eventID, const keel::Component* owner,
                                            EventHandler handler) {
  Handle handle = nextHandle_++;
  handlers_[static_cast<int>(eventID)].push_back(std::make_shared<const Entry>(
      Entry{handle, owner, std::move(handler), owner ? owner->AliveToken() : nullptr}));
  return handle;
}

void EventManager::UnRegister(EventID eventID, const void* owner) {
  auto it = handlers_.find(static_cast<int>(eventID));
  if (it == handlers_.end()) return;
  auto& list = it->second;
  // Like removing a delegate: the latest registration of that handler goes.
  auto found =
      std::find_if(list.rbegin(), list.rend(), [&](const auto& e) { return e->owner == owner; });
  // A reverse iterator's base() lies one past its element, hence the step. With owners P, Q, P,
  // found is at index 2 and next(found).base() is index 2 as well, so the later P goes.
  if (found != list.rend()) list.erase(std::next(found).base());
}

void EventManager::UnRegisterHandle(EventID eventID, Handle handle) {
  auto it = handlers_.find(static_cast<int>(eventID));
  if (it == handlers_.end()) return;
  std::erase_if(it->second, [&](const auto& e) { return e->handle == handle; });
}

void EventManager::UnRegister(EventID eventID) {
  handlers_.erase(static_cast<int>(eventID));
}

void EventManager::UnRegisterAll() {
  handlers_.clear();
}

void EventManager::Send(EventID eventID, const EventParams& param) {
  auto it = handlers_.find(static_cast<int>(eventID));
  if (it == handlers_.end() || it->second.empty()) return;
  // The handlers registered when the send began, even if one of them changes the list (or
  // sends another event, whose handlers go above these).
  const std::size_t from = sending_.size();
  // Copying the pointers keeps an entry alive when it is unregistered during the send; it is still
  // called unless its owner has gone. The map iterator is not used after this, as a handler may
  // erase the list.
  sending_.insert(sending_.end(), it->second.begin(), it->second.end());
  const std::size_t to = sending_.size();
  int key = static_cast<int>(eventID);
  // Indexes, not iterators: a nested send can grow sending_ and move its storage.
  for (std::size_t i = from; i < to; ++i) {
    const Entry* entry = sending_[i].get();  // held by sending_ wherever the list moves
    if (!entry->OwnerGone()) entry->handler(key, param);
  }
  // Cuts off only this send's share. If an outer send holds 3 entries, a nested one starts at 3
  // and shrinks the list back to 3.
  sending_.resize(from);
}

void EventManager::Send(const std::string& eventID, const EventParams& param) {
  int value = 0;
  auto [end, ec] = std::from_chars(eventID.data(), eventID.data() + eventID.size(), value);
  // The whole text must be the number: "12a" stops at the a and is refused, as are empty and
  // overflowing texts.
  if (ec != std::errc() || end != eventID.data() + eventID.size()) {
    keel::Log::Error("事件ID不是数字:" + eventID);
    return;
  }
  Send(static_cast<EventID>(value), param);
}

std::size_t EventManager::HandlerCount(EventID eventID) const {
  auto it = handlers_.find(static_cast<int>(eventID));
  return it == handlers_.end() ? 0 : it->second.size();
}

KEEL_REGISTER_COMPONENT(EventManager);

}  // namespace Oxbeam
