// Resolution in the order a script author reads the error: class, operation, then component.
#include "engine/bt/OperationRegistry.h"

namespace keel::bt {

// Turns a class name and an operation name into a callable tied to one component. Bind looks up
// class, operation and component in turn and leaves the first miss in lookup, so an operation has
// to be added before it can be bound.
OperationRegistry& OperationRegistry::Default() {
  static OperationRegistry registry;
  return registry;
}

OperationRegistry::Binding OperationRegistry::Bind(const std::string& className,
                                                   const std::string& operation,
                                                   GameObject* target) const {
  Binding binding;
  auto c = classes_.find(className);
  // The binding starts out as NoClass, so this miss needs no assignment.
  if (c == classes_.end()) return binding;
  auto op = c->second.operations.find(operation);
  if (op == c->second.operations.end()) {
    binding.lookup = Lookup::NoOperation;
    return binding;
  }
  Component* component = target ? c->second.find(target) : nullptr;
  if (!component) {
    binding.lookup = Lookup::NoComponent;
    return binding;
  }
  binding.lookup = Lookup::Found;
  binding.component = component;
  ComponentRef ref(component);
  // Copied into the closure, so a finished binding does not depend on the registry's entry.
  std::function<void(Component&)> call = op->second;
  binding.call = [ref, call] {
    if (Component* live = ref.Get()) call(*live);
  };
  return binding;
}

}  // namespace keel::bt
