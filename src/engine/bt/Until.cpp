// The child's result decides: the wanted one ends the loop, the other one tries again.
#include "engine/bt/Until.h"

#include "engine/bt/TaskFields.h"

namespace keel::bt {

void Until::DeclareFields(TaskFields& fields) {
  fields.Enum("until", until, {{"Success", TaskStatus::Success}, {"Failure", TaskStatus::Failure}});
}

TaskStatus Until::OnUpdate() {
  if (!child_) return TaskStatus::Failure;
  switch (child_->Tick()) {
    case TaskStatus::Running:
      return TaskStatus::Running;
    case TaskStatus::Success:
      return until == TaskStatus::Success ? TaskStatus::Success : TaskStatus::Running;
    case TaskStatus::Failure:
      return until == TaskStatus::Failure ? TaskStatus::Success : TaskStatus::Running;
  }
  return TaskStatus::Failure;
}

}  // namespace keel::bt
