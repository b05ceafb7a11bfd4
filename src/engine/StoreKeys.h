// Handles for a fixed list of keys, each formed as a prefix (a row ID, or nothing) followed by
// its suffix, interned once per store and prefix and then read without building any text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Store.h"

namespace keel {

template <std::size_t N>
class StoreKeys {
 public:
  using Suffixes = std::array<const char*, N>;
  explicit StoreKeys(const Suffixes& suffixes) : suffixes_(&suffixes) {}

  // The handle of key i in store: interned again when the store or the prefix has changed (a
  // new run, or a record that took another ID), so a handle always names the current key.
  Store::Key Get(Store& store, std::string_view prefix, std::size_t i) const {
    if (serial_ != store.Serial() || prefix_ != prefix) Intern(store, prefix);
    return handles_[i];
  }

 private:
  void Intern(Store& store, std::string_view prefix) const {
    serial_ = store.Serial();
    prefix_ = std::string(prefix);
    for (std::size_t i = 0; i < N; ++i)
      handles_[i] = store.Intern(prefix_ + std::string((*suffixes_)[i]));
  }

  const Suffixes* suffixes_;
  mutable std::uint64_t serial_ = 0;
  mutable std::string prefix_;
  mutable std::array<Store::Key, N> handles_{};
};

}  // namespace keel
