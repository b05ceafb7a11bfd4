// Behaviour trees from their JSON form. The loader is a pure function from text to a tree or
// the reasons it was refused: it logs nothing and needs no running engine (fuzzable as is).
// The format is described in docs/behaviour-trees.md.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/bt/TaskFields.h"
#include "engine/bt/TaskRegistry.h"

namespace keel::bt {

struct TreeLoadResult {
  // Null when the script was refused (then errors says why).
  std::unique_ptr<BehaviorTree> tree;
  // Every problem found, in script order; any error refuses the tree, warnings alone do not.
  std::vector<TreeProblem> problems;

  bool Loaded() const { return tree != nullptr; }
  std::size_t ErrorCount() const;
};

// Nodes nested deeper than this are refused (a script is a few levels deep; this keeps the
// loader's recursion bounded on any input).
inline constexpr int kMaxTreeDepth = 64;

TreeLoadResult LoadTree(const std::string& text, const TaskRegistry& registry);
TreeLoadResult LoadTree(const Json& asset, const TaskRegistry& registry);

// Writes every problem to the log under the tree's name: errors at error level, warnings at
// warning level, and a closing line when the tree was refused.
void LogProblems(const std::string& treeName, const TreeLoadResult& result);

}  // namespace keel::bt
