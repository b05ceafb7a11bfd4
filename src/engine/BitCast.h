// The bits of one value read as another type of the same size (std::bit_cast, which not every
// standard library the game builds with has yet).
#pragma once

#include <cstring>
#include <type_traits>

namespace keel {

template <typename To, typename From>
  requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
           std::is_trivially_copyable_v<From>)
To BitCast(const From& from) {
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace keel
