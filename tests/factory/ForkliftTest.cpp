// Forklifts on the real scene: the line they serve, a batch of up to four, the trolley's trip
// into the crane's saved stock and its pay, and the unloading point taken when a forklift is
// sent there, so a second one queues.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/EventID.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "engine/GameObject.h"
#include "engine/NavMover.h"
#include "factory/CarryWoodCar.h"
#include "factory/CollectArea.h"
#include "factory/FactoryFixture.h"
#include "factory/GantryCrane.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "factory/WoodLine.h"

namespace Oxbeam {
namespace {

using Fork = CarryWoodCar::Behavior;

class Forklifts : public testing::FactoryFixture {
 protected:
  // The wood crane with count forklifts and both wood lines built; the timber yard itself is
  // not, so nothing but the test fills the lines.
  void StartWith(int count) {
    Launch();
    for (const char* id : {Sites::WoodLine1, Sites::WoodLine2, Sites::WoodTransport})
      Site(id).SetCurrentLv(1);
    Site(Sites::WoodTransport).SetCarNum(count);
    Quit();
    Launch();
    CollectArea& area = Component<CollectArea>(Sites::WoodCollect);
    for (int j = 0; j < count; ++j)
      forks.push_back(CarryWoodCar::Create(CarryWoodCar::kPool, j, area));
  }
  WoodLine& Line(int n) { return *WoodLine::Of(Engine().GetScene(), n); }
  void Planks(int n, int count) {
    for (int i = 0; i < count; ++i) {
      Line(n).AddProduct();
      ++Line(n).PressNum;
    }
  }
  GantryCrane& Crane() { return Component<GantryCrane>(Sites::WoodTransport); }
  std::vector<CarryWoodCar*> forks;
};

TEST_F(Forklifts, ABatchOfFourFromTheFullerLineGoesIntoTheCranesStock) {
  StartWith(1);
  Planks(1, 3);
  Planks(2, 5);
  CarryWoodCar& fork = *forks[0];
  Frames(1);
  EXPECT_EQ(fork.CarryID, 2) << "the line with more planks";
  EXPECT_TRUE(Line(2).isCarry);
  ASSERT_TRUE(RunUntil([&] { return fork.BehaviorID == Fork::ToCrane; }, 60));
  EXPECT_EQ(fork.CarrryNum, 4) << "four at most, though the line had five";
  EXPECT_EQ(Line(2).PlankNum, 1);
  EXPECT_EQ(Line(2).PressNum, 1);
  EXPECT_FALSE(Line(2).isCarry);
  double money = Data().Money();
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  ASSERT_TRUE(RunUntil([&] { return fork.BehaviorID == Fork::Unloading; }, 60));
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::ForkliftAtCrane, false));
  ASSERT_TRUE(RunUntil([&] { return Crane().isFree && fork.BehaviorID != Fork::Unloading; }, 60));
  EXPECT_EQ(Site(Sites::WoodTransport).PlaceWoodnum(), stock + 4);
  EXPECT_DOUBLE_EQ(Data().Money(), money + std::trunc(Site(Sites::WoodTransport).Income()) + 1);
  // Next: line 1 now has more; a line that runs out sends the forklift off with what it has.
  ASSERT_TRUE(RunUntil([&] { return fork.BehaviorID == Fork::ToCrane; }, 60));
  EXPECT_EQ(fork.CarryID, 1);
  EXPECT_EQ(fork.CarrryNum, 3);
  EXPECT_EQ(Line(1).PlankNum, 0);
}

// Both forklifts leave their lines at once: the first sent to the unloading point holds it, so
// the second goes to the queue instead of to the same point.
TEST_F(Forklifts, TheUnloadingPointIsTakenWhenAForkliftIsSentThere) {
  StartWith(2);
  Planks(1, 1);
  Planks(2, 1);
  ASSERT_TRUE(RunUntil(
      [&] {
        return forks[0]->BehaviorID == Fork::ToCrane && forks[1]->BehaviorID != Fork::Loading &&
               forks[1]->BehaviorID != Fork::ToLine;
      },
      60));
  Frames(2);
  int toPoint = 0, queued = 0;
  for (CarryWoodCar* f : forks) {
    toPoint += f->BehaviorID == Fork::ToCrane || f->BehaviorID == Fork::Unloading;
    queued += f->BehaviorID == Fork::ToQueue || f->BehaviorID == Fork::Queued;
  }
  EXPECT_EQ(toPoint, 1);
  EXPECT_EQ(queued, 1);
  // Both loads end up in the stock, one after the other.
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  ASSERT_TRUE(
      RunUntil([&] { return Site(Sites::WoodTransport).PlaceWoodnum() == stock + 2; }, 120));
}

// Planks that appear as a forklift rolls into its parking point send it back to the line: the
// arrival at the parking point must not park it with that line still marked as served, or no
// forklift would ever serve the line again.
TEST_F(Forklifts, PlanksReadyAsItParksAreFetched) {
  StartWith(1);
  Planks(1, 1);
  CarryWoodCar& fork = *forks[0];
  ASSERT_TRUE(RunUntil([&] { return fork.BehaviorID == Fork::Next; }, 120));
  PointNode* park = GameEntry::Point()->FindNode(fork.BegipointName);
  ASSERT_NE(park, nullptr);
  auto left = [&] {
    return keel::Vec3::Distance(fork.GetTransform().Position(), park->Position());
  };
  // The plank comes on the frame the forklift covers its last stretch home (it has arrived
  // within the mover's reach distance).
  const float kReach = keel::NavMover().reachDistance;
  float before = left();
  bool added = false;
  for (int frame = 0; frame < 3600 && !added; ++frame) {
    Frames(1);
    float now = left();
    if (fork.BehaviorID == Fork::Next && now > kReach && now - (before - now) <= kReach) {
      Planks(1, 1);
      added = true;
    }
    before = now;
  }
  ASSERT_TRUE(added) << "the forklift never neared its parking point";
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  EXPECT_TRUE(RunUntil([&] { return Site(Sites::WoodTransport).PlaceWoodnum() == stock + 1; }, 120))
      << "state " << static_cast<int>(fork.BehaviorID) << ", line 1 served " << Line(1).isCarry;
}

// A forklift bought while the factory runs gets its own place in the queue before the crane, as
// it would after a restart; the queue kept its old length before, so the newest forklifts
// waited on the road for a place.
TEST_F(Forklifts, AForkliftBoughtInPlayGetsAPlaceInTheQueue) {
  StartWith(1);
  for (int count : {2, 3}) {
    Site(Sites::WoodTransport).SetCarNum(count);
    GameEntry::Event()->Send(EventID::AddCar, {std::string(Sites::WoodTransport)});
  }
  Frames(1);
  CollectArea& area = Component<CollectArea>(Sites::WoodCollect);
  EXPECT_EQ(area.CarryCarNum, 3);
  ASSERT_EQ(area.CarryWaitlist.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(area.CarryWaitlist[static_cast<std::size_t>(k)]) << "place " << k;
    EXPECT_NE(GameEntry::Point()->FindNode("木材龙门架卸货等待点" + std::to_string(k)), nullptr)
        << "the scene has no queue point " << k;
  }
  // All three go on serving the lines: the twenty planks reach the stock.
  Planks(1, 10);
  Planks(2, 10);
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  EXPECT_TRUE(
      RunUntil([&] { return Site(Sites::WoodTransport).PlaceWoodnum() >= stock + 20; }, 600));
}

}  // namespace
}  // namespace Oxbeam
