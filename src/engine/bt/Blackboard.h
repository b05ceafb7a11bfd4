// A tree's shared variables: named values that its tasks read and write, including references
// to scene objects and to components (agents) that read as null once those are destroyed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Vector.h"

namespace keel {
class Component;
class GameObject;
}  // namespace keel

namespace keel::bt {

// A scene object held by a variable.
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(GameObject* object);
  GameObject* Get() const;
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

 private:
  GameObject* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// A component held by a variable (an agent, a site).
class ComponentRef {
 public:
  ComponentRef() = default;
  explicit ComponentRef(Component* component);
  Component* Get() const;
  template <typename T>
  T* As() const {
    return dynamic_cast<T*>(Get());
  }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const ComponentRef& other) const { return Get() == other.Get(); }

 private:
  Component* component_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// The kinds a variable can hold, in the order of VariableValue's alternatives.
enum class VariableType { Bool, Int, Float, String, Vector3, GameObject, Component };
using VariableValue = std::variant<bool, int, float, std::string, Vec3, ObjectRef, ComponentRef>;

// The name scripts use for a kind ("Bool", "GameObject"), and back.
const char* VariableTypeName(VariableType type);
std::optional<VariableType> ParseVariableType(const std::string& name);
// The default value of a kind (false, 0, "", a null reference).
VariableValue DefaultValue(VariableType type);

class Blackboard {
 public:
  // Adds a variable with its kind and first value; false (and nothing changes) when the name
  // is taken.
  bool Declare(const std::string& name, VariableValue initial);
  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<VariableType> TypeOf(const std::string& name) const;
  std::vector<std::string> Names() const;

  // The value, or nothing when the variable is missing or of another kind.
  template <typename T>
  std::optional<T> Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
  }
  // Writes a variable, declaring it when missing; false when it holds another kind.
  template <typename T>
  bool Set(const std::string& name, T value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
      values_.emplace(name, VariableValue(std::move(value)));
      return true;
    }
    if (!std::holds_alternative<T>(it->second)) return false;
    it->second = std::move(value);
    return true;
  }

 private:
  std::map<std::string, VariableValue> values_;
};

}  // namespace keel::bt
