// One child run per tick at most; Success once the count is reached.
#include "engine/bt/Repeat.h"

#include "engine/bt/TaskFields.h"

namespace keel::bt {

void Repeat::DeclareFields(TaskFields& fields) {
  fields.Field("count", count);
  fields.Field("endOnFailure", endOnFailure);
}

TaskStatus Repeat::OnUpdate() {
  auto reached = [this] { return count >= 0 && done_ >= count; };
  if (reached()) return TaskStatus::Success;
  if (!child_) return TaskStatus::Failure;
  switch (child_->Tick()) {
    case TaskStatus::Running:
      return TaskStatus::Running;
    case TaskStatus::Failure:
      if (endOnFailure) return TaskStatus::Failure;
      [[fallthrough]];
    case TaskStatus::Success:
      ++done_;
      return reached() ? TaskStatus::Success : TaskStatus::Running;
  }
  return TaskStatus::Failure;
}

}  // namespace keel::bt
