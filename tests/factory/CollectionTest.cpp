// The collection areas on the real scene: a worker's whole cycle and its pay, the halved cycle,
// the vehicles' loading turn and the unloading point taken when a vehicle is sent, the
// tutorial crew's names and first log, added workers and vehicles, and counts beyond the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "factory/CarryWoodCar.h"
#include "factory/CollectCar.h"
#include "factory/CollectStaff.h"
#include "factory/HeadTips.h"
#include "factory/IronCollect.h"
#include "factory/IronSort.h"
#include "factory/SiteNames.h"
#include "factory/WoodCollect.h"
#include "factory/WoodSort.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

using Staff = CollectStaff::Behavior;
using Car = CollectCar::Behavior;

class Collection : public testing::GameFixture {
 protected:
  // A save with the wood chain built past the tutorial, the given crew, then a fresh start.
  void StartWith(int workers, int vehicles, bool tutorialDone = true, int forklifts = 0) {
    Launch();
    for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
    Site(Sites::WoodCollect).SetStaffNum(workers);
    Site(Sites::WoodCollect).SetCarNum(vehicles);
    if (forklifts > 0) Site(Sites::WoodTransport).SetCarNum(forklifts);
    GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, tutorialDone);
    GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, tutorialDone);
    Quit();
    Launch();
    // Sorting sends the logs on to the lines: what reached it is counted as it arrives.
    GameEntry::Event()->Register(EventID::WoodChoseLine, this,
                                 [this](int, const EventParams&) { ++sorted; });
  }
  void TearDown() override {
    if (session_->Running() && GameEntry::Event())
      GameEntry::Event()->UnRegister(EventID::WoodChoseLine, this);
    GameFixture::TearDown();
  }
  int sorted = 0;  // logs that rode the conveyor to wood sorting
  BuildingTData& Site(const char* id) { return *GameEntry::Data()->GetBuildingTData(id); }
  WoodCollect& Wood() {
    return *Engine()
                .GetScene()
                .FindIncludingInactive(Sites::WoodCollect)
                ->GetComponent<WoodCollect>();
  }
  template <typename T>
  std::vector<T*> Agents(keel::GameObject* parent) {
    std::vector<T*> out;
    for (std::size_t i = 0; i < parent->ChildCount(); ++i)
      if (auto* a = parent->GetChild(i)->GetComponent<T>()) out.push_back(a);
    return out;
  }
  // Runs frames until the condition holds (at most 'seconds'); true if it did.
  template <typename Fn>
  bool RunUntil(Fn done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
};

TEST_F(Collection, AWorkersCycleEndsInStoragePaidIncomeTimesTheMultiplier) {
  StartWith(1, 0);  // no vehicle takes the logs away
  std::vector<CollectStaff*> staff = Agents<CollectStaff>(Wood().Staff);
  ASSERT_EQ(staff.size(), 1u);
  CollectStaff& worker = *staff[0];
  // A double-income reward runs (the main screen ends the multiplier once its time is over).
  GameEntry::Data()->SetDoubleRewardEndTime(clock_.Now() + 1);
  GameEntry::Data()->Setbs(2);
  double income = Site(Sites::WoodCollect).Income();
  double before = GameEntry::Data()->Money();
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::Work; }, 60));
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::Carry; }, 60));
  EXPECT_EQ(GameEntry::Data()->Money(), before) << "paid only at the drop";
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::WalkToWork; }, 60));
  EXPECT_EQ(GameEntry::Data()->Money(), before + std::trunc(income * 2) + 1);
  EXPECT_EQ(Wood().WoodNum, 1);
  EXPECT_TRUE(Wood().WoodPlace->GetChild(0)->ActiveSelf());
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::WoodPlaced, false));
  HeadTips* tips = worker.GetGameObject()->GetComponentInChildren<HeadTips>(true);
  EXPECT_EQ(tips->_txtMsg->PlainText(), "+" + std::to_string(static_cast<int>(income * 2) + 1));

  // At the money limit the pop-up still shows, but nothing is added beyond the limit.
  double limit = GameEntry::Data()->MoneyLimit();
  GameEntry::Data()->SetMoney(limit - 2);
  ASSERT_TRUE(RunUntil([&] { return Wood().WoodNum == 2; }, 60));
  EXPECT_EQ(GameEntry::Data()->Money(), limit);
  EXPECT_TRUE(tips->_txtMsg->GetGameObject()->Parent()->ActiveSelf());
}

TEST_F(Collection, AHalvedTimeRewardHalvesTheCycleAlsoOneUnderWay) {
  StartWith(1, 0);
  CollectStaff& worker = *Agents<CollectStaff>(Wood().Staff)[0];
  float cycle = Site(Sites::WoodCollect).Time();
  auto timeWorking = [&] {
    int frames = 0;
    while (worker.BehaviorID == Staff::Work && frames < 10000) {
      Frames(1);
      ++frames;
    }
    return frames * kFrame;
  };
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::Work; }, 60));
  EXPECT_NEAR(timeWorking(), cycle, 0.05);
  GameEntry::Data()->SettimeHalf_endtime(clock_.Now() + 1);
  GameEntry::Data()->SetTimeHalfNum(0.5f);
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::Work; }, 60));
  EXPECT_NEAR(timeWorking(), cycle * 0.5, 0.05);
  // Halved a quarter of the way into a cycle: it ends at half the cycle.
  GameEntry::Data()->SetTimeHalfNum(1);
  ASSERT_TRUE(RunUntil([&] { return worker.BehaviorID == Staff::Work; }, 60));
  Run(cycle * 0.25);
  GameEntry::Data()->SetTimeHalfNum(0.5f);
  EXPECT_NEAR(timeWorking(), cycle * 0.25, 0.05);
}

// One vehicle loads at a time; a vehicle takes the unloading point as it is sent there, so the
// next one queues instead of heading for the same point.
TEST_F(Collection, VehiclesLoadInTurnAndQueueBehindTheOneSentToUnload) {
  StartWith(0, 2);
  std::vector<CollectCar*> cars = Agents<CollectCar>(Wood().Car);
  ASSERT_EQ(cars.size(), 2u);
  CollectCar& first = cars[0]->BeginID == 0 ? *cars[0] : *cars[1];
  CollectCar& second = &first == cars[0] ? *cars[1] : *cars[0];
  Frames(2);
  Wood().SetStorage(first.WoodUpNum + 1);
  ASSERT_TRUE(RunUntil([&] { return first.BehaviorID == Car::Loading; }, 30));
  Frames(10);
  EXPECT_EQ(second.BehaviorID, Car::Parked) << "waits while the first loads";
  ASSERT_TRUE(RunUntil([&] { return first.BehaviorID == Car::ToConveyor; }, 30));
  Frames(1);
  EXPECT_TRUE(Wood().isplace) << "taken when it was sent";
  EXPECT_EQ(first.WoodNum, first.WoodUpNum);
  // The second takes the one item left and leaves while the first (slowed down here) is still
  // on its way to the conveyor.
  first.ChangeMoveSpeed(0.3f);
  ASSERT_TRUE(RunUntil([&] { return second.BehaviorID == Car::ToQueue; }, 30));
  EXPECT_EQ(first.BehaviorID, Car::ToConveyor) << "the first is still on its way";
  first.ChangeMoveSpeed(first.MoveSpeed);
  EXPECT_EQ(second.WaitID, 0);
  // The queue empties as the first drives back: the second unloads and both go home.
  ASSERT_TRUE(RunUntil([&] { return second.BehaviorID == Car::Unloading; }, 120));
  EXPECT_NE(first.BehaviorID, Car::Unloading);
  ASSERT_TRUE(RunUntil(
      [&] { return first.BehaviorID == Car::Parked && second.BehaviorID == Car::Parked; }, 120));
  EXPECT_FALSE(Wood().isplace);
  EXPECT_EQ(Wood().WoodNum, 0);
  EXPECT_TRUE(RunUntil([&] { return sorted == first.WoodUpNum + 1; }, 30))
      << "every unloaded log rode the conveyor to sorting";
}

// Three trucks (the most the tables give an area) at work: trucks that stand (parked, loading,
// queued, unloading) keep a truck's length and more between them, and no truck drives through
// one that stands.
TEST_F(Collection, TrucksThatStandKeepAGapAndNoneDrivesThroughThem) {
  StartWith(4, 3);
  std::vector<CollectCar*> cars = Agents<CollectCar>(Wood().Car);
  ASSERT_EQ(cars.size(), 3u);
  constexpr float kTruckLength = 3.6f, kTruckWidth = 1.3f;
  // A truck stands when it did not move over the last frame.
  std::vector<keel::Vec3> was(cars.size());
  std::vector<bool> stands(cars.size(), false);
  int tooClose = 0, stood = 0;
  for (int frame = 0; frame < static_cast<int>(180 / kFrame); ++frame) {
    for (std::size_t i = 0; i < cars.size(); ++i) was[i] = cars[i]->GetTransform().Position();
    Frames(1);
    for (std::size_t i = 0; i < cars.size(); ++i) {
      keel::Vec3 p = cars[i]->GetTransform().Position();
      stands[i] = std::hypot(p.x - was[i].x, p.z - was[i].z) < 1e-4f;
    }
    for (std::size_t i = 0; i < cars.size(); ++i) {
      if (!stands[i]) continue;
      ++stood;
      for (std::size_t j = 0; j < cars.size(); ++j) {
        if (i == j) continue;
        keel::Vec3 pa = cars[i]->GetTransform().Position(), pb = cars[j]->GetTransform().Position();
        float d = std::hypot(pa.x - pb.x, pa.z - pb.z);
        if (d < (stands[j] ? kTruckLength : kTruckWidth) && tooClose++ < 3)
          ADD_FAILURE() << "a standing truck at " << pa.x << ", " << pa.z << " has one "
                        << (stands[j] ? "standing " : "moving ") << d << " away";
      }
    }
  }
  EXPECT_GT(stood, 0);
  EXPECT_EQ(tooClose, 0);
}

TEST_F(Collection, TheTutorialCrewGoesByItsNamesAndTheFirstLogIsTheTutorials) {
  Launch();
  PassLoading();
  Site(Sites::WoodCollect).Setbuilding(true);
  Site(Sites::WoodCollect).SetBeginBuildTime(0);
  Frames(1);
  keel::GameObject* worker = Engine().GetScene().Find(CollectShared::TutorialWorkerName);
  ASSERT_NE(worker, nullptr);
  EXPECT_EQ(worker->GetComponent<CollectStaff>()->TreeID, 2);
  ASSERT_NE(Engine().GetScene().Find("引导采集车0"), nullptr);
  EXPECT_FALSE(GameEntry::GameData()->GetBool(GuideFlags::FirstLog, false));
  ASSERT_TRUE(
      RunUntil([&] { return Engine().GetScene().Find(CollectShared::TutorialLogName); }, 180));
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::FirstLog, false));
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::CarAtUnloading, false));
  ASSERT_TRUE(RunUntil([&] { return Engine().GetScene().Find(CollectShared::LogName); }, 180))
      << "the next log is an ordinary one";
  ASSERT_TRUE(RunUntil(
      [&] { return GameEntry::GameData()->GetBool(GuideFlags::LogEnteredSorting, false); }, 30));
}

TEST_F(Collection, UpgradesAddAWorkerAndAVehiclePerEvent) {
  StartWith(1, 1);
  Site(Sites::WoodCollect).SetStaffNum(2);
  Site(Sites::WoodCollect).SetCarNum(2);
  GameEntry::Event()->Send(EventID::AddStaff, {std::string(Sites::WoodCollect)});
  GameEntry::Event()->Send(EventID::AddCar, {std::string(Sites::WoodCollect)});
  GameEntry::Event()->Send(EventID::AddCar, {std::string(Sites::IronCollect)});
  EXPECT_EQ(Agents<CollectStaff>(Wood().Staff).size(), 2u);
  EXPECT_EQ(Agents<CollectCar>(Wood().Car).size(), 2u);
  EXPECT_EQ(Wood().PutNumList.size(), 2u);
  Run(60);
  EXPECT_GT(Wood().WoodNum + sorted, 2);
}

TEST_F(Collection, CountsBeyondTheScenesPlacesAreClampedWithAWarning) {
  StartWith(50, 40, true, 14);
  EXPECT_EQ(Agents<CollectStaff>(Wood().Staff).size(), 10u);
  EXPECT_EQ(Agents<CollectCar>(Wood().Car).size(), 10u);
  EXPECT_EQ(Agents<CarryWoodCar>(Wood().CarryCar).size(), 10u);
  EXPECT_EQ(Wood().CarryCarNum, 10);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning,
                                  "木材采集区: 50 workers saved, the scene has places for 10; "
                                  "that many work"));
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Warning,
                             "木材采集区: 14 forklifts saved, the scene has places for 10; "
                             "that many work"),
            1u);
  // A forklift bought beyond the places gets none either.
  Site(Sites::WoodTransport).SetCarNum(15);
  GameEntry::Event()->Send(EventID::AddCar, {std::string(Sites::WoodTransport)});
  Frames(1);
  EXPECT_EQ(Agents<CarryWoodCar>(Wood().CarryCar).size(), 10u);
  Run(60);
  EXPECT_GT(Wood().WoodNum + Engine().GetScene().FindComponent<WoodSort>(true)->WoodNum, 0);
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_NE(line.level, keel::LogLevel::Error) << line.text;
}

TEST_F(Collection, TheSteelCrewStartsOnTheCascadeAndDigs) {
  StartWith(1, 1);
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  Site(Sites::IronCollect).Setbuilding(true);
  Site(Sites::IronCollect).SetBeginBuildTime(0);
  Frames(1);
  auto& iron =
      *Engine().GetScene().FindIncludingInactive(Sites::IronCollect)->GetComponent<IronCollect>();
  std::vector<CollectStaff*> diggers = Agents<CollectStaff>(iron.Staff);
  ASSERT_EQ(diggers.size(), 1u);
  EXPECT_EQ(diggers[0]->PoolName, "铁矿采集员工");
  EXPECT_EQ(Agents<CollectCar>(iron.Car).size(), 1u);
  double before = GameEntry::Data()->Money();
  ASSERT_TRUE(RunUntil([&] { return iron.WoodNum > 0 || iron.isCarry; }, 120));
  EXPECT_GT(GameEntry::Data()->Money(), before);
  EXPECT_TRUE(RunUntil(
      [&] { return Engine().GetScene().FindComponent<IronSort>(true)->IronNum > 0; }, 120));
}

}  // namespace
}  // namespace Oxbeam
