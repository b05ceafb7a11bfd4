// The process-wide table of component factories.
#include "engine/ComponentRegistry.h"

#include "engine/Component.h"

namespace keel {

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrations made during static initialisation work whatever order the
  // source files are initialised in.
  static ComponentRegistry registry;
  return registry;
}

bool ComponentRegistry::Add(const std::string& typeName, Factory factory) {
  // A name registered twice keeps the later factory. The result is true so that the macro can
  // initialise a static with it.
  factories_[typeName] = std::move(factory);
  return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) const {
  auto it = factories_.find(typeName);
  return it == factories_.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

}  // namespace keel
