// A list of listeners a widget calls (a button's click, a slider's new value).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace keel {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener), nullptr});
    return lastId_;
  }
  // A listener bound to its owner (a component or an object): once the owner has gone it is
  // never called again, and the next call drops it.
  template <typename Owner>
  int AddListener(const Owner* owner, Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener), owner->AliveToken()});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  // Calls the listeners present when the call began (a listener may remove itself), but none
  // whose owner has gone, even when an earlier listener of this call destroyed it.
  void Invoke(Args... args) const {
    std::erase_if(listeners_, [](const Entry& e) { return e.OwnerGone(); });
    std::vector<Entry> pass = listeners_;
    for (const Entry& e : pass)
      if (!e.OwnerGone()) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
    std::shared_ptr<const bool> ownerAlive;
    bool OwnerGone() const { return ownerAlive && !*ownerAlive; }
  };
  mutable std::vector<Entry> listeners_;  // a call drops the listeners whose owner has gone
  int lastId_ = 0;
};

}  // namespace keel
