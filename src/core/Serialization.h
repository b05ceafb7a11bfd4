// Containers that let a list or a dictionary be stored as one JSON object.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Json.h"

namespace Oxbeam {

template <typename... Ts>
class Serialization;

// A list, stored as {"Data": [...]}.
template <typename T>
class Serialization<T> {
 public:
  Serialization() = default;
  explicit Serialization(std::vector<T> data) : Data(std::move(data)) {}
  std::vector<T> ToList() const { return Data; }
  std::vector<T> Data;
  friend void to_json(keel::Json& j, const Serialization& s) { j = keel::Json{{"Data", s.Data}}; }
  friend void from_json(const keel::Json& j, Serialization& s) {
    s.Data = j.value("Data", std::vector<T>{});
  }
};

// A dictionary, stored as two parallel lists {"keys": [...], "values": [...]}; reading pairs
// them up to the length of the shorter list.
template <typename K, typename V>
class Serialization<K, V> {
 public:
  Serialization() = default;
  explicit Serialization(std::map<K, V> target) : target_(std::move(target)) {}
  std::map<K, V> ToDictionary() const { return target_; }

  friend void to_json(keel::Json& j, const Serialization& s) {
    std::vector<K> keys;
    std::vector<V> values;
    for (const auto& [k, v] : s.target_) {
      keys.push_back(k);
      values.push_back(v);
    }
    j = keel::Json{{"keys", keys}, {"values", values}};
  }
  friend void from_json(const keel::Json& j, Serialization& s) {
    auto keys = j.value("keys", std::vector<K>{});
    auto values = j.value("values", std::vector<V>{});
    s.target_.clear();
    std::size_t n = std::min(keys.size(), values.size());
    for (std::size_t i = 0; i < n; ++i) s.target_[keys[i]] = values[i];
  }

 private:
  std::map<K, V> target_;
};

}  // namespace Oxbeam
