// Roads and movers: the shortest way over the graph, joining and leaving it where the ends are,
// the mover's speed and stops, and a destination it cannot reach.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NavGraph.h"
#include "engine/NavMover.h"

namespace keel {
namespace {

class Navigation : public testing::EngineFixture {
 protected:
  // A U of roads: (0,0)-(10,0)-(10,10)-(0,10), no road straight up the west side, and a lone
  // road far away.
  NavGraph* Roads(int index = 0) {
    GameObject* go = GetScene().CreateObject("roads");
    auto* g = go->AddComponent<NavGraph>();
    g->index = index;
    g->SetGraph({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}, {50, 0, 50}, {60, 0, 50}},
                {{0, 1}, {1, 2}, {2, 3}, {4, 5}});
    return g;
  }
  static float Length(Vec3 from, const std::vector<Vec3>& corners) {
    float sum = 0;
    for (const Vec3& c : corners) {
      sum += Vec3::Distance(from, c);
      from = c;
    }
    return sum;
  }
};

TEST_F(Navigation, ShortestWayFollowsTheRoadsAndEndsAtTheDestination) {
  NavGraph* g = Roads();
  std::vector<Vec3> way;
  ASSERT_TRUE(g->FindPath({0, 0, 0}, {0, 0, 10}, &way));
  // No road along x = 0: round the U, 30 units.
  EXPECT_NEAR(Length({0, 0, 0}, way), 30, 1e-4);
  EXPECT_EQ(way.back(), (Vec3{0, 0, 10}));
  // Starting half way along a road, and a destination one unit off the road.
  ASSERT_TRUE(g->FindPath({5, 0, 0}, {10, 0, 5}, &way));
  EXPECT_NEAR(Length({5, 0, 0}, way), 10, 1e-4);
  ASSERT_TRUE(g->FindPath({4, 0, 0}, {10, 0, 0}, &way)) << "both ends on one road";
  EXPECT_EQ(way.size(), 1u);
  ASSERT_TRUE(g->FindPath({11, 0, 6}, {11, 0, 6}, &way));
  EXPECT_EQ(way.back(), (Vec3{11, 0, 6}));
  EXPECT_FALSE(g->FindPath({0, 0, 0}, {55, 0, 50}, &way)) << "not connected";
}

TEST_F(Navigation, MoverKeepsItsSpeedAndReportsReaching) {
  Roads();
  GameObject* agent = GetScene().CreateObject("agent");
  auto* mover = agent->AddComponent<NavMover>();
  mover->maxSpeed = 2.5f;
  mover->SetDestination({10, 0, 10});
  Frames(50);  // 1 s
  EXPECT_NEAR(agent->GetTransform().Position().x, 2.5f, 1e-3);
  EXPECT_FALSE(mover->ReachedDestination());
  // Sending the same destination again (as the factory does every frame) changes nothing.
  for (int i = 0; i < 50; ++i) {
    mover->SetDestination({10, 0, 10});
    Frames(1);
  }
  EXPECT_NEAR(agent->GetTransform().Position().x, 5.0f, 1e-3);
  mover->canMove = false;
  Frames(50);
  EXPECT_NEAR(agent->GetTransform().Position().x, 5.0f, 1e-3) << "stopped";
  mover->canMove = true;
  Frames(350);  // 7 s for the remaining 15 units
  EXPECT_TRUE(mover->ReachedDestination());
  EXPECT_NEAR(Vec3::Distance(agent->GetTransform().Position(), {10, 0, 10}), 0, 1e-3);
  // It turned to face the way it drove last: north (+Z).
  Vec3 f = agent->GetTransform().Forward();
  EXPECT_NEAR(f.z, 1, 1e-3);
}

TEST_F(Navigation, PlacedElsewhereItSearchesAgainAndAnUnreachablePlaceIsReportedOnce) {
  Roads();
  GameObject* agent = GetScene().CreateObject("agent");
  auto* mover = agent->AddComponent<NavMover>();
  mover->maxSpeed = 100;
  mover->SetDestination({10, 0, 0});
  Frames(5);
  ASSERT_TRUE(mover->ReachedDestination());
  // Put back at the far end of the U, with the same destination: it drives the U again.
  agent->GetTransform().SetPosition({0, 0, 10});
  mover->SetDestination({10, 0, 0});
  Frames(1);
  EXPECT_NEAR(agent->GetTransform().Position().z, 10, 1e-3) << "along the top road first";
  Frames(20);
  EXPECT_TRUE(mover->ReachedDestination());
  for (int i = 0; i < 10; ++i) {
    mover->SetDestination({55, 0, 50});
    Frames(1);
  }
  EXPECT_TRUE(mover->PathFailed());
  EXPECT_NEAR(Vec3::Distance(agent->GetTransform().Position(), {10, 0, 0}), 0, 1e-3)
      << "waits where it is";
  std::size_t errors = 0;
  for (const LogLine& line : Log::Lines())
    if (line.level == LogLevel::Error && line.text.find("no way from") != std::string::npos)
      ++errors;
  EXPECT_EQ(errors, 1u);
}

TEST_F(Navigation, TheMaskChoosesTheGraph) {
  Roads(0);
  NavGraph* indoor = Roads(1);
  indoor->SetGraph({{0, 0, 0}, {0, 0, 10}}, {{0, 1}});  // the west side, on graph 1 only
  GameObject* agent = GetScene().CreateObject("agent");
  auto* mover = agent->AddComponent<NavMover>();
  mover->maxSpeed = 10;
  mover->graphMask = 1 << 0;
  mover->SetDestination({0, 0, 10});
  EXPECT_NEAR(Length({0, 0, 0}, mover->Corners()), 30, 1e-3);
  mover->graphMask = 1 << 1;
  mover->SetDestination({0, 0, 10});
  EXPECT_NEAR(Length({0, 0, 0}, mover->Corners()), 10, 1e-3);
}

}  // namespace
}  // namespace keel
