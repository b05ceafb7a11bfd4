// Variable kinds by name and the liveness checks of the references.
#include "engine/bt/Blackboard.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace keel::bt {

// Stores named, typed variables and guards references to scene objects. A reference pairs a raw
// pointer with a shared flag, and Get returns the pointer only while that flag is true, so a
// destroyed object reads as null. Kinds, their names and the variant's alternatives are matched by
// position.
ObjectRef::ObjectRef(GameObject* object)
    : object_(object), alive_(object ? object->AliveToken() : nullptr) {}

GameObject* ObjectRef::Get() const {
  return alive_ && *alive_ ? object_ : nullptr;
}

ComponentRef::ComponentRef(Component* component)
    : component_(component), alive_(component ? component->AliveToken() : nullptr) {}

Component* ComponentRef::Get() const {
  return alive_ && *alive_ ? component_ : nullptr;
}

namespace {
// Indexed by the enum's value, so a new kind must take the same place here, in VariableType and in
// VariableValue.
constexpr const char* kTypeNames[] = {"Bool",    "Int",        "Float",    "String",
                                      "Vector3", "GameObject", "Component"};
}

const char* VariableTypeName(VariableType type) {
  return kTypeNames[static_cast<int>(type)];
}

// Matches exactly, including case: "Int" gives index 1, "int" gives nothing.
std::optional<VariableType> ParseVariableType(const std::string& name) {
  for (int i = 0; i < static_cast<int>(std::size(kTypeNames)); ++i)
    if (name == kTypeNames[i]) return static_cast<VariableType>(i);
  return std::nullopt;
}

VariableValue DefaultValue(VariableType type) {
  switch (type) {
    case VariableType::Bool:
      return false;
    case VariableType::Int:
      return 0;
    case VariableType::Float:
      return 0.0f;
    case VariableType::String:
      return std::string();
    case VariableType::Vector3:
      return Vec3{};
    case VariableType::GameObject:
      return ObjectRef{};
    case VariableType::Component:
      return ComponentRef{};
  }
  return false;
}

bool Blackboard::Declare(const std::string& name, VariableValue initial) {
  // emplace leaves an existing entry untouched and reports false.
  return values_.emplace(name, std::move(initial)).second;
}

std::optional<VariableType> Blackboard::TypeOf(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  // Valid because the alternatives follow the enum's order: a held float has index 2, which is
  // Float.
  return static_cast<VariableType>(it->second.index());
}

std::vector<std::string> Blackboard::Names() const {
  std::vector<std::string> names;
  // The map yields the names in sorted order, not in order of declaration.
  for (const auto& [name, value] : values_) names.push_back(name);
  return names;
}

}  // namespace keel::bt
