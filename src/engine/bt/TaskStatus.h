// What a behaviour-tree task reports after a tick.
#pragma once

namespace keel::bt {

// The numbers are the ones the game's actions are written against.
enum class TaskStatus { Failure = 1, Success = 2, Running = 3 };

inline const char* TaskStatusName(TaskStatus status) {
  switch (status) {
    case TaskStatus::Failure:
      return "Failure";
    case TaskStatus::Success:
      return "Success";
    case TaskStatus::Running:
      return "Running";
  }
  return "Failure";
}

}  // namespace keel::bt
