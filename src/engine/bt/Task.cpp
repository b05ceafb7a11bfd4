// The task life: start once, tick until a result, abort from outside.
#include "engine/bt/Task.h"

#include "engine/bt/BehaviorTree.h"

namespace keel::bt {

// Drives one run of a task: the first Tick calls OnStart, each Tick calls OnUpdate, and a result
// calls OnEnd and lets the next Tick start afresh. Abort ends a run through OnAbort instead,
// without OnEnd and with last_ unchanged.
TaskStatus Task::Tick() {
  if (!running_) {
    running_ = true;
    OnStart();
  }
  TaskStatus status = OnUpdate();
  last_ = status;
  if (status != TaskStatus::Running) {
    running_ = false;
    OnEnd(status);
  }
  return status;
}

void Task::Abort() {
  if (!running_) return;
  // Cleared before the hook, so an Abort made from inside OnAbort returns at once.
  running_ = false;
  OnAbort();
}

void Task::SetIdentity(std::string type, std::string name, std::string path) {
  type_ = std::move(type);
  name_ = std::move(name);
  path_ = std::move(path);
}

std::string Task::Describe() const {
  std::string text = type_.empty() ? std::string("task") : type_;
  if (!name_.empty()) text += " \"" + name_ + "\"";
  if (!path_.empty()) text += " at " + path_;
  return text;
}

void Task::AttachTo(BehaviorTree* tree) {
  tree_ = tree;
  // Children added while this task had no tree hold null, so the whole subtree is updated.
  ForEachChild([tree](Task& child) { child.AttachTo(tree); });
}

Blackboard* Task::GetBlackboard() const {
  return tree_ ? &tree_->GetBlackboard() : nullptr;
}

GameObject* Task::Owner() const {
  return tree_ ? tree_->Owner() : nullptr;
}

}  // namespace keel::bt
