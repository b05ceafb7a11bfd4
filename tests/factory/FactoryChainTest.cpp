// The whole wood chain in the running game, from a save with it built and a ship in the dock:
// trees to logs, sorting, sawing and pressing, forklifts, the crane's stock and the ship's part,
// until the ship has slid out. Every payment on the way is one of the sites' pays. Quitting
// while material is under way keeps the saved stock and the placed parts exact.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "engine/GameObject.h"
#include "factory/CarryWoodCar.h"
#include "factory/CollectArea.h"
#include "factory/ConveyorPiece.h"
#include "factory/FactoryFixture.h"
#include "factory/GantryCrane.h"
#include "factory/ShipMake.h"
#include "factory/WoodLine.h"
#include "factory/YDShip.h"

namespace Oxbeam {
namespace {

class FactoryChain : public testing::FactoryFixture {};

TEST_F(FactoryChain, TreesBecomeAShipAndEveryPaymentIsASitesPay) {
  Launch();
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
  GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  Site(Sites::ShipMake).SetShipID("引导船");
  Site(Sites::ShipMake).SetisBuildShip(true);
  Data().SetShipNumNeed(1);
  Data().SetisBeginOrder(true);
  Quit();
  Launch(false);
  BuildingTData& dock = Site(Sites::ShipMake);

  // Each site's pay, by what it pays: the pop-up adds one to the truncated value.
  auto pay = [&](const char* id, double factor) {
    return std::trunc(Site(id).Income() * factor) + 1;
  };
  std::map<double, std::string> pays = {
      {pay(Sites::WoodCollect, 1), "worker"}, {pay(Sites::WoodSort, 1), "sorting"},
      {pay(Sites::WoodLine1, 0.5), "line"},   {pay(Sites::WoodTransport, 1), "crane"},
      {pay(Sites::ShipMake, 1), "part"},
  };
  ASSERT_EQ(pays.size(), 5u) << "the pays must tell the sites apart for this count";
  std::map<std::string, int> count;
  std::vector<double> strays;
  double last = Data().Money(), start = last;
  GameEntry::Event()->Register(EventID::RefreshMoney, this, [&](int, const EventParams&) {
    double now = Data().Money();
    if (now == last) return;
    auto it = pays.find(now - last);
    if (it == pays.end())
      strays.push_back(now - last);
    else
      ++count[it->second];
    last = now;
  });
  bool out = RunUntil([&] { return Data().ShipFinishNum() == 1; }, 600);
  GameEntry::Event()->UnRegister(EventID::RefreshMoney, this);
  ASSERT_TRUE(out) << "the ship slid out";
  EXPECT_FALSE(dock.isBuildShip());
  EXPECT_TRUE(strays.empty()) << "a payment no site makes: " << (strays.empty() ? 0 : strays[0]);
  EXPECT_EQ(count["part"], 1) << "the tutorial's boat has one part";
  EXPECT_GE(count["crane"], 1);
  EXPECT_GE(count["line"], 2 * 2) << "two pays for each of the planks the part took";
  EXPECT_GE(count["sorting"], 2);
  EXPECT_GE(count["worker"], count["sorting"]) << "every sorted log was dropped and paid first";
  double total = 0;
  for (const auto& [amount, who] : pays) total += amount * count[who];
  EXPECT_DOUBLE_EQ(Data().Money() - start, total);
}

class QuitMidChain : public testing::FactoryFixture {
 protected:
  void Build(const char* ship) {
    Launch();
    for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
    GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
    GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
    Site(Sites::ShipMake).SetShipID(ship);
    Site(Sites::ShipMake).SetisBuildShip(true);
    Data().SetShipNumNeed(1);
    Data().SetisBeginOrder(true);
    Quit();
    Launch(false);
  }
  GantryCrane& Crane() { return Component<GantryCrane>(Sites::WoodTransport); }
  std::vector<CarryWoodCar*> Forklifts() {
    std::vector<CarryWoodCar*> out;
    keel::GameObject* list = Component<CollectArea>(Sites::WoodCollect).CarryCar;
    for (std::size_t i = 0; list && i < list->ChildCount(); ++i)
      if (auto* f = list->GetChild(i)->GetComponent<CarryWoodCar>();
          f && list->GetChild(i)->ActiveSelf())
        out.push_back(f);
    return out;
  }
  int PiecesOnTheBelt() {
    int n = 0;
    keel::GameObject* belt = Object(ConveyorPiece::kConveyor);
    for (std::size_t i = 0; belt && i < belt->ChildCount(); ++i)
      n += belt->GetChild(i)->ActiveSelf() && belt->GetChild(i)->GetComponent<ConveyorPiece>();
    return n;
  }
  int Loaded() {
    int n = 0;
    for (CarryWoodCar* f : Forklifts()) n += f->CarrryNum;
    return n;
  }
};

// Each moment is met in a running chain, the game quits there and starts again: the stock and
// the placed parts are what was saved, nothing under way is added twice, and what rides or is
// carried starts empty again.
TEST_F(QuitMidChain, TheStockAndThePlacedPartsAreExactAfterTheRestart) {
  Build("木船");
  struct Moment {
    const char* name;
    std::function<bool()> reached;
  };
  const std::vector<Moment> moments = {
      {"pieces ride the belt", [&] { return PiecesOnTheBelt() >= 2; }},
      {"a forklift carries planks", [&] { return Loaded() >= 2; }},
      {"the trolley holds planks", [&] { return Crane().woodNum >= 1; }},
      {"the crane makes a part", [&] { return Crane().isMaking; }},
      {"the hook carries a part", [&] { return Crane().PartObj->ActiveSelf(); }},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.name);
    ASSERT_TRUE(RunUntil(m.reached, 900));
    int stock = Site(Sites::WoodTransport).PlaceWoodnum();
    int placed = Site(Sites::ShipMake).ShipPartNum();
    double money = Data().Money();
    Quit();
    Launch(false);
    EXPECT_EQ(Site(Sites::WoodTransport).PlaceWoodnum(), stock);
    EXPECT_EQ(Site(Sites::ShipMake).ShipPartNum(), placed);
    EXPECT_DOUBLE_EQ(Data().Money(), money);
    Frames(1);
    ShipMake& dock = Component<ShipMake>(Sites::ShipMake);
    ASSERT_NE(dock.Model(), nullptr);
    EXPECT_EQ(dock.Model()->ShownParts(Data().GetShipBuildDataListT("木船")), placed);
    EXPECT_EQ(dock.PartID, placed);
    EXPECT_EQ(Crane().woodNum, 0);
    EXPECT_EQ(Loaded(), 0);
    EXPECT_EQ(WoodLine::Of(Engine().GetScene(), 1)->PlankNum, 0);
  }
  // The chain goes on from there: the ship is finished.
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 3600));
}

}  // namespace
}  // namespace Oxbeam
