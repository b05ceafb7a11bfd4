// Base of every behaviour-tree node: a start step, then a per-tick step until the node reports
// Success or Failure. Composites and decorators are tasks with children.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/bt/TaskStatus.h"

namespace keel {
class GameObject;
}

namespace keel::bt {

class BehaviorTree;
class Blackboard;
class TaskFields;

// How many children a node type takes in a script.
enum class ChildKind { None, One, Many };

class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  // OnStart when the task is not running yet, then OnUpdate; OnEnd once it reports a result.
  TaskStatus Tick();
  // Stops a running task and its running children (OnAbort); a task at rest stays at rest.
  void Abort();
  bool IsRunning() const { return running_; }
  // What the last finished or running tick reported; nothing before the first tick.
  std::optional<TaskStatus> LastStatus() const { return last_; }

  // The script fields of the node type, with their defaults (see TaskFields).
  virtual void DeclareFields(TaskFields& fields) { (void)fields; }
  virtual ChildKind Children() const { return ChildKind::None; }
  // Only composites and decorators keep children; a leaf drops them.
  virtual void AddChild(std::unique_ptr<Task> child) { (void)child; }
  virtual void ForEachChild(const std::function<void(Task&)>& visit) { (void)visit; }

  // Identity for log lines: the registered type, the script's optional name, and where the
  // node sits in its script ("/root/children/2").
  const std::string& TypeName() const { return type_; }
  const std::string& Name() const { return name_; }
  const std::string& Path() const { return path_; }
  void SetIdentity(std::string type, std::string name, std::string path);
  // ShowDialog "intro" at /root/children/2
  std::string Describe() const;

  // The tree the task belongs to (null until it is put into one), its shared variables and the
  // scene object the tree runs on.
  BehaviorTree* Tree() const { return tree_; }
  void AttachTo(BehaviorTree* tree);
  Blackboard* GetBlackboard() const;
  GameObject* Owner() const;

 protected:
  virtual void OnStart() {}
  virtual TaskStatus OnUpdate() = 0;
  virtual void OnEnd(TaskStatus status) { (void)status; }
  virtual void OnAbort() {}

 private:
  bool running_ = false;
  std::optional<TaskStatus> last_;
  std::string type_, name_, path_;
  BehaviorTree* tree_ = nullptr;
};

}  // namespace keel::bt
