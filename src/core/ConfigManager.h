// Loads the configuration objects, one JSON file per type under "Configs/".
#pragma once

#include <any>
#include <map>
#include <string>
#include <typeindex>

#include "core/GameConfig.h"
#include "core/MonoSingleton.h"
#include "core/TestConfig.h"

namespace Oxbeam {

class ConfigManager : public MonoSingleton<ConfigManager> {
 public:
  // Loads every configuration type in declaration order; a file that cannot be read or parsed
  // is logged and leaves its type without an entry.
  void OnSingletonInit() override;

  // The loaded object of exactly this type, or null.
  template <typename T>
  const T* GetConfig() const {
    auto it = configs_.find(std::type_index(typeid(T)));
    return it == configs_.end() ? nullptr : std::any_cast<T>(&it->second);
  }

 private:
  template <typename T>
  void LoadConfig(const std::string& typeName);

  std::map<std::type_index, std::any> configs_;
};

}  // namespace Oxbeam
