// Point lookups are cached by name; the gathered list is rebuilt only while it is empty.
#include "factory/PointManager.h"

#include <algorithm>

#include "engine/Bound.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/AIComponent.h"
#include "factory/PointNode.h"

namespace Oxbeam {

void PointManager::OnSingletonInit() {
  GetEngine().AddFixedStepHook(keel::Bound(this, [this] { CheckArrivals(); }));
}

void PointManager::Gather() {
  _nodes.clear();
  GetGameObject()->GetComponentsInChildren<PointNode>(_nodes, true);
}

PointNode* PointManager::TryFindNode(const std::string& name) {
  if (auto it = _cache.find(name); it != _cache.end()) return it->second;
  if (_nodes.empty()) Gather();
  for (PointNode* node : _nodes)
    if (node->GetGameObject()->Name() == name) {
      _cache.emplace(name, node);
      return node;
    }
  return nullptr;
}

PointNode* PointManager::FindNode(const std::string& name) {
  PointNode* node = TryFindNode(name);
  if (!node && reported_.insert(name).second)
    keel::Log::Error("找不到名为:<color=red>" + name + "</color>的路径节点");
  return node;
}

int PointManager::CountIndexed(const std::string& prefix) {
  int n = 0;
  while (TryFindNode(prefix + std::to_string(n))) ++n;
  return n;
}

void PointManager::Register(AIComponent* agent) {
  if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
}

void PointManager::Unregister(AIComponent* agent) {
  std::erase(agents_, agent);
}

void PointManager::OnMoveUpdate(AIComponent* const* components, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) components[i]->CheckReach();
}

// An arrival may take agents from a pool or return them: the batch is the agents registered
// when the step began (an agent returned meanwhile skips its own check).
void PointManager::CheckArrivals() {
  pass_ = agents_;
  OnMoveUpdate(pass_.data(), pass_.size());
}

KEEL_REGISTER_COMPONENT(PointManager);
KEEL_REGISTER_COMPONENT(PointNode);

}  // namespace Oxbeam
