// Named operations a script may call on a scene object's components: a class name and an
// operation name ("GudeStep1", "OpenBuilding") resolve to a call on the component of that
// class found on the object or its nearest parent that has one.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/bt/Blackboard.h"

namespace keel::bt {

class OperationRegistry {
 public:
  // The registry the game fills at start-up.
  static OperationRegistry& Default();

  template <typename T>
  void Add(const std::string& className, const std::string& operation, void (T::*method)()) {
    Class& c = classes_[className];
    if (!c.find)
      c.find = [](GameObject* o) -> Component* {
        for (; o; o = o->Parent())
          if (T* found = o->GetComponent<T>()) return found;
        return nullptr;
      };
    c.operations[operation] = [method](Component& component) {
      if (T* t = dynamic_cast<T*>(&component)) (t->*method)();
    };
  }

  enum class Lookup { Found, NoClass, NoOperation, NoComponent };
  struct Binding {
    Lookup lookup = Lookup::NoClass;
    // Calls the operation while the component lives (nothing once it is destroyed).
    std::function<void()> call;
    Component* component = nullptr;
  };
  // Resolves the class and its operation, then the component on target or its parents.
  Binding Bind(const std::string& className, const std::string& operation,
               GameObject* target) const;
  bool HasClass(const std::string& className) const { return classes_.count(className) != 0; }

 private:
  struct Class {
    std::function<Component*(GameObject*)> find;
    std::map<std::string, std::function<void(Component&)>> operations;
  };
  std::map<std::string, Class> classes_;
};

}  // namespace keel::bt
