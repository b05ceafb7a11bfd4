// A list of listeners a widget calls (a button's click, a slider's new value).
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace keel {

template <typename... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t Count() const { return listeners_.size(); }
  // Calls the listeners present when the call began (a listener may remove itself).
  void Invoke(Args... args) const {
    std::vector<Entry> pass = listeners_;
    for (const Entry& e : pass) e.listener(args...);
  }

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  std::vector<Entry> listeners_;
  int lastId_ = 0;
};

}  // namespace keel
