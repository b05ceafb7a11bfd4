// The full factory left running: the live scene objects stay within what its pools needed in
// the first stretch, ships keep leaving the dock, and every worker, vehicle and forklift is
// still going round its cycle in the last ten minutes. Twenty simulated minutes in the suite; a
// long soak sets OXBEAM_SOAK_HOURS (in the sanitizer build the leak check runs at the end).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/AIComponent.h"
#include "support/FullFactory.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// The states an agent went through, each run of the same state once.
struct Track {
  std::vector<std::string> states;
  void See(const std::string& state) {
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  // Back in a state it had left: one round of its cycle done.
  bool Cycled() const {
    for (std::size_t i = 0; i < states.size(); ++i)
      for (std::size_t j = i + 2; j < states.size(); ++j)
        if (states[i] == states[j]) return true;
    return false;
  }
};

class FullFactorySoak : public testing::GameFixture {
 protected:
  std::size_t Objects() { return Engine().GetScene().ObjectCount(); }
  std::vector<AIComponent*> Agents() {
    std::vector<AIComponent*> out;
    for (const auto& root : Engine().GetScene().Roots())
      root->GetComponentsInChildren<AIComponent>(out);
    return out;
  }
};

TEST_F(FullFactorySoak, ObjectsStayBoundedShipsLeaveAndEveryAgentKeepsCycling) {
  double hours = 20.0 / 60;
  if (const char* h = std::getenv("OXBEAM_SOAK_HOURS")) hours = std::max(hours, std::atof(h));
  const int stretches = 10;
  const double stretch = hours * 3600 / stretches;
  // The agents are watched over the last ten minutes (the last stretch of a long soak).
  const int watched = std::clamp(static_cast<int>(std::ceil(600 / stretch)), 1, stretches);
  testing::LaunchFullFactory(*session_, clock_);
  std::vector<std::size_t> objects;
  std::vector<int> ships;
  std::map<AIComponent*, Track> tracks;
  for (int s = 0; s < stretches; ++s) {
    const bool last = s >= stretches - watched;
    for (int f = 0; f < static_cast<int>(stretch / kFrame); ++f) {
      Frames(1);
      if (last && f % 6 == 0)
        for (AIComponent* agent : Agents()) {
          keel::Json facts;
          agent->Facts(facts);
          tracks[agent].See(facts.value("state", ""));
        }
    }
    objects.push_back(Objects());
    ships.push_back(GameEntry::Data()->ShipFinishNum());
    std::printf("stretch %d: %.2f h, %zu objects, %zu components, %d ships\n", s + 1,
                (s + 1) * stretch / 3600, objects.back(), Engine().GetScene().ComponentCount(),
                ships.back());
  }
  // The pools grow to what the factory needs in the first stretch and stay there.
  std::size_t early = objects[0];
  for (std::size_t k = 1; k < objects.size(); ++k)
    EXPECT_LE(objects[k], early + early / 50) << "stretch " << k + 1 << " of " << stretches;
  EXPECT_GT(ships.back(), ships.front()) << "ships still leave the dock";
  ASSERT_GE(tracks.size(), 20u) << "workers, vehicles and forklifts";
  for (const auto& [agent, track] : tracks)
    EXPECT_TRUE(track.Cycled()) << agent->GetGameObject()->Name() << " stuck in "
                                << track.states.back();
}

}  // namespace
}  // namespace Oxbeam
