// Task types by the names scripts use: the built-in composites and decorators, and the actions
// the game adds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Task.h"

namespace keel::bt {

class TaskRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Task>()>;

  // Starts with Sequence, Selector, Parallel, Inverter, Repeat and Until.
  TaskRegistry();
  // The registry the game fills with its actions at start-up.
  static TaskRegistry& Default();

  // False (the first one stays) when the name is taken.
  bool Add(const std::string& type, Factory factory);
  template <typename T>
  bool Add(const std::string& type) {
    return Add(type, [] { return std::unique_ptr<Task>(new T()); });
  }
  // A new task of that type, or null when no type has that name.
  std::unique_ptr<Task> Create(const std::string& type) const;
  bool Has(const std::string& type) const { return factories_.count(type) != 0; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, Factory> factories_;
};

}  // namespace keel::bt
