// Component types by name, so scene and prefab assets can create them.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace keel {

class Component;

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  static ComponentRegistry& Instance();

  bool Add(const std::string& typeName, Factory factory);
  std::unique_ptr<Component> Create(const std::string& typeName) const;
  bool Has(const std::string& typeName) const { return factories_.count(typeName) != 0; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace keel

// Registers a component class under its own name; put it in the class's source file.
#define KEEL_REGISTER_COMPONENT(Type)                    \
  [[maybe_unused]] static const bool kRegistered##Type = \
      ::keel::ComponentRegistry::Instance().Add(         \
          #Type, [] { return std::unique_ptr<::keel::Component>(new Type()); })
