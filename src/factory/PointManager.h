// The registry of the scene's named path points, and the agents whose arrivals are checked in
// every physics step.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Vector.h"

namespace Oxbeam {

class AIComponent;
class PointNode;

class PointManager : public MonoSingleton<PointManager> {
 public:
  // Hooks the agents' arrival check into the engine's physics step.
  void OnSingletonInit() override;

  // The point of that name (the first one gathered when several share it), or null with the
  // error "找不到名为…的路径节点" (once per name).
  PointNode* FindNode(const std::string& name);
  // The same without the error, for counting what the scene holds.
  PointNode* TryFindNode(const std::string& name);
  // How many points prefix + 0, prefix + 1, ... exist without a gap.
  int CountIndexed(const std::string& prefix);
  // Calls the arrival check of the first count agents.
  void OnMoveUpdate(AIComponent* const* components, std::size_t count);

  void Register(AIComponent* agent);
  void Unregister(AIComponent* agent);
  std::size_t AgentCount() const { return agents_.size(); }

  float Size = 1;
  keel::Color Color{};

 private:
  void Gather();
  void CheckArrivals();

  std::vector<PointNode*> _nodes;
  std::map<std::string, PointNode*, std::less<>> _cache;
  std::set<std::string, std::less<>> reported_;
  std::vector<AIComponent*> agents_;
  std::vector<AIComponent*> pass_;
};

}  // namespace Oxbeam
