// Hashing for maps keyed by text that are searched with string views (no key text is built).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace keel {

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace keel
