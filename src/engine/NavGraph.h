// A waypoint graph of the scene (roads as nodes and undirected edges, in world coordinates) and
// the A* search over it. Graphs are chosen by index through a bit mask, as movers ask.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class Scene;

class NavGraph : public Component {
 public:
  void Load(const Json& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  // Replaces the graph (nodes in world coordinates, edges as pairs of node indices); edges that
  // name a missing node are reported and left out.
  void SetGraph(std::vector<Vec3> nodes, const std::vector<std::pair<int, int>>& edges);

  // The corners of the shortest way over the roads from 'from' to 'to': it joins the graph at
  // the nearest point of its edges, follows them, and leaves at the point nearest 'to'; the last
  // corner is 'to' itself. False when the graph has no edges or the two ends are not connected.
  bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>* corners) const;
  // Distance from a point to the nearest point of the graph's edges (ground plane and height).
  float DistanceToGraph(Vec3 p) const;

  // The enabled graphs of the scene whose index is selected by mask (-1: all; bit i: index i).
  static std::vector<NavGraph*> Select(Scene& scene, int mask);
  // Whether this graph is one of those.
  bool Selected(const Scene& scene, int mask) const;
  static const std::vector<NavGraph*>& Enabled() { return enabled_; }

  int index = 0;
  std::string graphName;
  const std::vector<Vec3>& Nodes() const { return nodes_; }
  std::size_t EdgeCount() const { return edges_.size(); }

 private:
  struct Edge {
    int a, b;
  };
  struct Anchor {  // where a point joins the graph
    int edge = -1;
    Vec3 point;
    float offset = 0;  // distance from the point to the graph
  };
  Anchor Nearest(Vec3 p) const;

  std::vector<Vec3> nodes_;
  std::vector<Edge> edges_;
  std::vector<std::vector<std::pair<int, float>>> links_;  // per node: neighbour, length
  // What a path search works in, kept from one search to the next.
  struct Search {
    using Item = std::pair<float, int>;  // estimate through the node, node
    std::vector<float> cost;
    std::vector<int> from;
    std::vector<Item> open;
    std::vector<Vec3> way;
  };
  mutable Search search_;
  static inline std::vector<NavGraph*> enabled_;
};

}  // namespace keel
