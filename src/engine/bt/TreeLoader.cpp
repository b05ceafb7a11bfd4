// Building a tree from its JSON: variables first, then the nodes depth first, collecting every
// problem instead of stopping at the first, so one read of the log shows all that is wrong.
#include "engine/bt/TreeLoader.h"

#include "engine/Log.h"

namespace keel::bt {
namespace {

// Turns a parsed script into a behaviour tree, or into a list of what is wrong with it. LoadTree
// makes the tree first, because the builder declares variables on that tree's blackboard, and runs
// Variables before Node so that bindings can be checked against declared types. Node creates a
// task and reads its fields, then passes its child nodes to Children, which calls Node again one
// level deeper. They all add to one problem list, and a single error in it withholds the tree.
class Builder {
 public:
  Builder(const TaskRegistry& registry, Blackboard& board, std::vector<TreeProblem>& problems)
      : registry_(registry), board_(board), problems_(problems) {}

  void Variables(const Json& variables);
  std::unique_ptr<Task> Node(const Json& node, const std::string& path, int depth);

 private:
  void Error(std::string text) { problems_.push_back({true, std::move(text)}); }
  void Warning(std::string text) { problems_.push_back({false, std::move(text)}); }
  std::optional<VariableValue> Initial(const std::string& name, VariableType type,
                                       const Json& value);
  void Children(Task* task, const std::string& where, const Json& node, const std::string& path,
                int depth);

  const TaskRegistry& registry_;
  // Borrowed from the tree being built, so the builder must not be used after that tree is gone.
  Blackboard& board_;
  std::vector<TreeProblem>& problems_;
};

std::optional<VariableValue> Builder::Initial(const std::string& name, VariableType type,
                                              const Json& value) {
  std::string where = "variable \"" + name + "\" (" + VariableTypeName(type) + ")";
  // An omitted "value" arrives here as null too, so both forms give the type's default.
  if (value.is_null()) return DefaultValue(type);
  // Read the literal through the same rules as task fields.
  Json holder = {{"value", value}};
  // A list of its own lets the emptiness test below judge this variable alone, whatever earlier
  // ones left in problems_.
  std::vector<TreeProblem> found;
  TaskFields fields(holder, board_, where, found);
  VariableValue result = DefaultValue(type);
  switch (type) {
    case VariableType::Bool:
      // std::get returns a reference into result, so Field writes the value in place. It throws if
      // the variant holds another kind, so DefaultValue has to return the alternative that matches
      // type.
      fields.Field("value", std::get<bool>(result));
      break;
    case VariableType::Int:
      fields.Field("value", std::get<int>(result));
      break;
    case VariableType::Float:
      fields.Field("value", std::get<float>(result));
      break;
    case VariableType::String:
      fields.Field("value", std::get<std::string>(result));
      break;
    case VariableType::Vector3:
      fields.Field("value", std::get<Vec3>(result));
      break;
    case VariableType::GameObject:
    case VariableType::Component:
      // Only a value other than null gets this far, so declaring such a variable without one is
      // fine.
      found.push_back({true, where + " starts empty; it cannot be given a value"});
      break;
  }
  if (found.empty()) return result;
  problems_.insert(problems_.end(), found.begin(), found.end());
  // The caller then leaves the variable undeclared, so each field bound to it is reported as well;
  // the first error in the log is the one to mend.
  return std::nullopt;
}

void Builder::Variables(const Json& variables) {
  if (!variables.is_object()) {
    Error("\"variables\" must be an object of name: {\"type\": ..., \"value\": ...}");
    return;
  }
  for (const auto& [name, declared] : variables.items()) {
    std::string where = "variable \"" + name + "\"";
    if (!declared.is_object() || !declared.contains("type") || !declared["type"].is_string()) {
      Error(where + " must be {\"type\": kind, \"value\": first value}");
      continue;
    }
    std::optional<VariableType> type = ParseVariableType(declared["type"].get<std::string>());
    if (!type) {
      Error(where + " has the unknown type " + ShortJson(declared["type"]) +
            " (Bool, Int, Float, String, Vector3, GameObject or Component)");
      continue;
    }
    // A misspelt "value" only earns a warning, and the variable starts with its type's default.
    for (const auto& [key, value] : declared.items())
      if (key != "type" && key != "value" && key != "comment")
        Warning("unknown key \"" + key + "\" of " + where + " is ignored");
    auto value = declared.find("value");
    if (std::optional<VariableValue> initial =
            Initial(name, *type, value == declared.end() ? Json() : *value))
      board_.Declare(name, std::move(*initial));
  }
}

std::unique_ptr<Task> Builder::Node(const Json& node, const std::string& path, int depth) {
  // Bounds the recursion between Node and Children. The root counts as level 1, so a node at
  // exactly kMaxTreeDepth is still built; anything deeper is reported once and its own children
  // are not read.
  if (depth > kMaxTreeDepth) {
    Error("the node at " + path + " is nested deeper than " + std::to_string(kMaxTreeDepth) +
          " levels");
    return nullptr;
  }
  if (!node.is_object()) {
    Error("the node at " + path + " must be an object, not " + ShortJson(node));
    return nullptr;
  }
  auto type = node.find("type");
  if (type == node.end() || !type->is_string()) {
    Error("the node at " + path + " has no \"type\"");
    // Passing null makes Children read the nodes below for their problems without keeping them.
    Children(nullptr, "the node at " + path, node, path, depth);
    return nullptr;
  }
  std::string typeName = type->get<std::string>();
  std::string name;
  if (auto n = node.find("name"); n != node.end()) {
    // A bad name is an error, yet building goes on with an empty one so that the fields and
    // children are still checked.
    if (n->is_string())
      name = n->get<std::string>();
    else
      Error("the \"name\" of the node at " + path + " must be a text");
  }
  std::unique_ptr<Task> task = registry_.Create(typeName);
  if (!task) {
    Error("unknown task type \"" + typeName + "\" at " + path);
    Children(nullptr, typeName + " at " + path, node, path, depth);
    return nullptr;
  }
  // Has to come before Describe, which composes its text from the type, name and path set here.
  task->SetIdentity(typeName, name, path);
  std::string where = task->Describe();
  TaskFields fields(node, board_, where, problems_);
  task->DeclareFields(fields);
  // Must follow DeclareFields; before it, every field of the node would look unknown.
  for (const std::string& key : fields.UnusedKeys())
    Warning("unknown field \"" + key + "\" of " + where + " is ignored");
  Children(task.get(), where, node, path, depth);
  return task;
}

// Checks the children a node has against what its type takes and builds them into it. A node
// that is refused already (task null) still has its children read for their own problems.
void Builder::Children(Task* task, const std::string& where, const Json& node,
                       const std::string& path, int depth) {
  auto children = node.find("children");
  auto child = node.find("child");
  bool hasMany = children != node.end(), hasOne = child != node.end();
  if (!task) {
    // The tasks returned here are destroyed at once; only the problems they added remain.
    if (hasOne) Node(*child, path + "/child", depth + 1);
    if (hasMany && children->is_array())
      for (std::size_t i = 0; i < children->size(); ++i)
        Node((*children)[i], path + "/children/" + std::to_string(i), depth + 1);
    return;
  }
  switch (task->Children()) {
    case ChildKind::None:
      // The nodes under a leaf are not read, so their own problems stay unreported until this
      // error is gone.
      if (hasMany || hasOne) Error(where + " takes no children");
      return;
    case ChildKind::One:
      // There is no return here, so a node with only "children" gets two errors: this one and the
      // missing "child".
      if (hasMany) Error(where + " takes one node under \"child\", not a list under \"children\"");
      if (!hasOne) {
        Error(where + " needs a node under \"child\"");
        return;
      }
      // A null result has already been reported by Node, so it is skipped without a further error.
      if (auto built = Node(*child, path + "/child", depth + 1)) task->AddChild(std::move(built));
      return;
    case ChildKind::Many:
      if (hasOne) Error(where + " takes a list under \"children\", not one \"child\"");
      // A composite without a list is accepted and has no children.
      if (!hasMany) return;
      if (!children->is_array()) {
        Error("the \"children\" of " + where + " must be a list");
        return;
      }
      for (std::size_t i = 0; i < children->size(); ++i)
        if (auto built = Node((*children)[i], path + "/children/" + std::to_string(i), depth + 1))
          task->AddChild(std::move(built));
      return;
  }
}

}  // namespace

std::size_t TreeLoadResult::ErrorCount() const {
  std::size_t n = 0;
  // Warnings are left out: two errors and one warning give 2.
  for (const TreeProblem& p : problems) n += p.error ? 1 : 0;
  return n;
}

TreeLoadResult LoadTree(const std::string& text, const TaskRegistry& registry) {
  std::string error;
  std::optional<Json> asset = ParseJson(text, &error);
  if (!asset) {
    TreeLoadResult result;
    // Text that does not parse yields this one problem, since there is no structure to check
    // further.
    result.problems.push_back({true, "not JSON: " + error});
    return result;
  }
  return LoadTree(*asset, registry);
}

TreeLoadResult LoadTree(const Json& asset, const TaskRegistry& registry) {
  TreeLoadResult result;
  std::vector<TreeProblem>& problems = result.problems;
  if (!asset.is_object()) {
    problems.push_back({true, "a tree must be an object with a \"root\" node"});
    return result;
  }
  std::string name;
  if (auto n = asset.find("name"); n != asset.end() && n->is_string()) name = n->get<std::string>();
  auto tree = std::make_unique<BehaviorTree>(name);
  // The builder writes into result.problems by reference, so ErrorCount below sees what it found.
  Builder builder(registry, tree->GetBlackboard(), problems);
  for (const auto& [key, value] : asset.items())
    if (key != "name" && key != "variables" && key != "root" && key != "comment")
      problems.push_back({false, "unknown key \"" + key + "\" of the tree is ignored"});
  if (auto vars = asset.find("variables"); vars != asset.end()) builder.Variables(*vars);
  auto root = asset.find("root");
  if (root == asset.end()) {
    problems.push_back({true, "the tree has no \"root\" node"});
    return result;
  }
  std::unique_ptr<Task> rootTask = builder.Node(*root, "/root", 1);
  // Checked before the root is set because a refused child is simply left out of its parent, which
  // would make an incomplete tree. Warnings alone do not stop the load.
  if (result.ErrorCount() > 0) return result;
  tree->SetRoot(std::move(rootTask));
  result.tree = std::move(tree);
  return result;
}

void LogProblems(const std::string& treeName, const TreeLoadResult& result) {
  std::string prefix = "behaviour tree " + treeName + ": ";
  for (const TreeProblem& p : result.problems) {
    if (p.error)
      Log::Error(prefix + p.text);
    else
      Log::Warning(prefix + p.text);
  }
  if (!result.Loaded())
    Log::Error(prefix + "not loaded (" + std::to_string(result.ErrorCount()) + " errors)");
}

}  // namespace keel::bt
