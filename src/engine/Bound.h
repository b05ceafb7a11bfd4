// A callback given with its owner runs only while the owner lives; once the owner has gone the
// call is dropped. Tweens, widget listeners and event handlers given an owner bind this way; this
// is the same binding for a callback another service holds (an advertisement's answer).
#pragma once

#include <utility>

namespace keel {

// owner: anything with an AliveToken (a component or an object).
template <typename Owner, typename Callback>
auto Bound(const Owner* owner, Callback callback) {
  return [alive = owner->AliveToken(), callback = std::move(callback)](auto&&... args) {
    if (*alive) callback(std::forward<decltype(args)>(args)...);
  };
}

// The same, with what happens instead once the owner has gone (told the same arguments).
template <typename Owner, typename Callback, typename Gone>
auto Bound(const Owner* owner, Callback callback, Gone gone) {
  return [alive = owner->AliveToken(), callback = std::move(callback),
          gone = std::move(gone)](auto&&... args) {
    if (*alive)
      callback(std::forward<decltype(args)>(args)...);
    else
      gone(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace keel
