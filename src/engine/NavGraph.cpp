// A* over the waypoint graph. The start joins the graph at its nearest edge point, so an agent
// sent on while it is half way along a road carries on from where it is; the search ends at
// the edge nearest the destination and goes on to the destination itself.
#include "engine/NavGraph.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace keel {
namespace {
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b, float* t) {
  Vec3 ab = b - a;
  float len2 = Vec3::Dot(ab, ab);
  float k = len2 > 1e-12f ? std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  if (t) *t = k;
  return a + ab * k;
}
}  // namespace

void NavGraph::Load(const Json& fields) {
  index = JsonInt(fields, "index", index);
  graphName = JsonString(fields, "graph", graphName);
  std::vector<Vec3> nodes;
  std::vector<std::pair<int, int>> edges;
  if (auto it = fields.find("nodes"); it != fields.end() && it->is_array())
    for (const Json& n : *it)
      if (n.is_array() && n.size() == 3 && n[0].is_number() && n[1].is_number() && n[2].is_number())
        nodes.push_back({n[0].get<float>(), n[1].get<float>(), n[2].get<float>()});
  if (auto it = fields.find("edges"); it != fields.end() && it->is_array())
    for (const Json& e : *it)
      if (e.is_array() && e.size() == 2 && e[0].is_number_integer() && e[1].is_number_integer())
        edges.push_back({e[0].get<int>(), e[1].get<int>()});
  SetGraph(std::move(nodes), edges);
}

void NavGraph::OnEnable() {
  enabled_.push_back(this);
}

void NavGraph::OnDisable() {
  std::erase(enabled_, this);
}

void NavGraph::SetGraph(std::vector<Vec3> nodes, const std::vector<std::pair<int, int>>& edges) {
  nodes_ = std::move(nodes);
  edges_.clear();
  links_.assign(nodes_.size(), {});
  int count = static_cast<int>(nodes_.size());
  int dropped = 0;
  for (auto [a, b] : edges) {
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) {
      ++dropped;
      continue;
    }
    edges_.push_back({a, b});
    float length = Vec3::Distance(nodes_[a], nodes_[b]);
    links_[a].push_back({b, length});
    links_[b].push_back({a, length});
  }
  if (dropped > 0)
    Log::Error("NavGraph " + graphName + ": " + std::to_string(dropped) +
               " edges name missing nodes and were left out");
}

bool NavGraph::Selected(const Scene& scene, int mask) const {
  if (&GetScene() != &scene) return false;
  return mask == -1 || (index >= 0 && index < 31 && (mask & (1 << index)) != 0);
}

std::vector<NavGraph*> NavGraph::Select(Scene& scene, int mask) {
  std::vector<NavGraph*> out;
  for (NavGraph* g : enabled_)
    if (g->Selected(scene, mask)) out.push_back(g);
  return out;
}

NavGraph::Anchor NavGraph::Nearest(Vec3 p) const {
  Anchor best;
  best.offset = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < edges_.size(); ++i) {
    Vec3 q = ClosestOnSegment(p, nodes_[edges_[i].a], nodes_[edges_[i].b], nullptr);
    float d = Vec3::Distance(p, q);
    if (d < best.offset) best = {static_cast<int>(i), q, d};
  }
  return best;
}

float NavGraph::DistanceToGraph(Vec3 p) const {
  return edges_.empty() ? std::numeric_limits<float>::infinity() : Nearest(p).offset;
}

bool NavGraph::FindPath(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const {
  if (edges_.empty()) return false;
  Anchor start = Nearest(from), goal = Nearest(to);
  const Edge& se = edges_[start.edge];
  const Edge& ge = edges_[goal.edge];
  const float inf = std::numeric_limits<float>::infinity();
  int n = static_cast<int>(nodes_.size());
  // Node n stands for the goal anchor; it is reached from both ends of the goal edge. The
  // search's lists are the graph's own, kept between searches: an agent's new way allocates
  // nothing. The open list is a heap of the least estimate first.
  std::vector<float>& cost = search_.cost;
  std::vector<int>& from_ = search_.from;  // -1: came from the start anchor
  std::vector<Search::Item>& open = search_.open;
  cost.assign(static_cast<std::size_t>(n) + 1, inf);
  from_.assign(static_cast<std::size_t>(n) + 1, -2);
  open.clear();
  const std::greater<> later;
  auto heuristic = [&](int node) {
    return node == n ? 0.0f : Vec3::Distance(nodes_[node], goal.point);
  };
  auto push = [&](int node, float g, int via) {
    if (g >= cost[node]) return;
    cost[node] = g;
    from_[node] = via;
    open.push_back({g + heuristic(node), node});
    std::push_heap(open.begin(), open.end(), later);
  };
  push(se.a, Vec3::Distance(start.point, nodes_[se.a]), -1);
  push(se.b, Vec3::Distance(start.point, nodes_[se.b]), -1);
  // Both anchors on one edge: the straight way along it.
  if (start.edge == goal.edge) push(n, Vec3::Distance(start.point, goal.point), -1);
  while (!open.empty()) {
    std::pop_heap(open.begin(), open.end(), later);
    auto [f, node] = open.back();
    open.pop_back();
    if (node == n) break;
    if (f - heuristic(node) > cost[node] + 1e-4f) continue;  // a stale entry
    for (auto [next, length] : links_[node]) push(next, cost[node] + length, node);
    if (node == ge.a || node == ge.b)
      push(n, cost[node] + Vec3::Distance(nodes_[node], goal.point), node);
  }
  if (cost[n] == inf) return false;
  std::vector<Vec3>& way = search_.way;
  way.clear();
  way.push_back(to);
  way.push_back(goal.point);
  for (int node = from_[n]; node >= 0; node = from_[node]) way.push_back(nodes_[node]);
  way.push_back(start.point);
  std::reverse(way.begin(), way.end());
  // Drop corners that repeat the one before (a point that lies on a node, an end on the road).
  corners->clear();
  for (const Vec3& p : way)
    if (corners->empty() ? Vec3::Distance(p, from) > 1e-3f
                         : Vec3::Distance(p, corners->back()) > 1e-3f)
      corners->push_back(p);
  if (corners->empty()) corners->push_back(to);
  return true;
}

}  // namespace keel
