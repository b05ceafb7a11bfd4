// The built-in node types and the lookup by name.
#include "engine/bt/TaskRegistry.h"

#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/Repeat.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Until.h"

namespace keel::bt {

// Maps script type names to factories that make a new task on each call. The constructor adds the
// built-in types first, so a later Add under one of their names returns false and changes nothing.
TaskRegistry::TaskRegistry() {
  Add<Sequence>("Sequence");
  Add<Selector>("Selector");
  Add<Parallel>("Parallel");
  Add<Inverter>("Inverter");
  Add<Repeat>("Repeat");
  Add<Until>("Until");
}

TaskRegistry& TaskRegistry::Default() {
  static TaskRegistry registry;
  return registry;
}

bool TaskRegistry::Add(const std::string& type, Factory factory) {
  // Calling an empty std::function throws, so it is turned away here instead of failing in Create.
  if (!factory) return false;
  return factories_.emplace(type, std::move(factory)).second;
}

std::unique_ptr<Task> TaskRegistry::Create(const std::string& type) const {
  auto it = factories_.find(type);
  if (it == factories_.end()) return nullptr;
  std::unique_ptr<Task> task = it->second();
  // Name and path stay empty until the loader sets the full identity.
  if (task) task->SetIdentity(type, {}, {});
  return task;
}

std::vector<std::string> TaskRegistry::Names() const {
  std::vector<std::string> names;
  // The map is ordered, so the names come out sorted.
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

}  // namespace keel::bt
