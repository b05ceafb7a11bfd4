// A leaf for behaviour-tree tests: reports a scripted status per tick of each run and counts
// its starts, updates, ends and aborts.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/bt/Task.h"
#include "engine/bt/TaskFields.h"

namespace keel::bt {

// Statuses read as their names in test failures.
inline void PrintTo(TaskStatus status, std::ostream* os) {
  *os << TaskStatusName(status);
}

}  // namespace keel::bt

namespace keel::bt::testing {

class ProbeTask : public Task {
 public:
  ProbeTask() = default;
  explicit ProbeTask(std::vector<TaskStatus> statuses) : script(std::move(statuses)) {}

  // Script field "script": ["Running", "Success"]; the last entry repeats.
  void DeclareFields(TaskFields& fields) override {
    std::vector<std::string> names;
    fields.Field("script", names);
    if (names.empty()) return;
    script.clear();
    for (const std::string& n : names)
      script.push_back(n == "Running"   ? TaskStatus::Running
                       : n == "Success" ? TaskStatus::Success
                                        : TaskStatus::Failure);
  }

  std::vector<TaskStatus> script{TaskStatus::Success};
  int starts = 0, updates = 0, ends = 0, aborts = 0;

 protected:
  void OnStart() override {
    ++starts;
    step_ = 0;
  }
  TaskStatus OnUpdate() override {
    ++updates;
    TaskStatus s = script[std::min(step_, script.size() - 1)];
    ++step_;
    return s;
  }
  void OnEnd(TaskStatus) override { ++ends; }
  void OnAbort() override { ++aborts; }

 private:
  std::size_t step_ = 0;
};

// A task that runs until stopped and counts its aborts in a counter outside it, so the count
// survives the task (a tree dropped or destroyed with its object).
class AbortWatch : public Task {
 public:
  explicit AbortWatch(int* aborts) : aborts_(aborts) {}

 protected:
  TaskStatus OnUpdate() override { return TaskStatus::Running; }
  void OnAbort() override { ++*aborts_; }

 private:
  int* aborts_;
};

}  // namespace keel::bt::testing
