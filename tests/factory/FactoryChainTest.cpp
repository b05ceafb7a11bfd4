// The whole wood chain in the running game, from a save with it built and a ship in the dock:
// trees to logs, sorting, sawing and pressing, forklifts, the crane's stock and the ship's part,
// until the ship has slid out. Every payment on the way is one of the sites' pays.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "factory/FactoryFixture.h"
#include "factory/ShipMake.h"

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

}  // namespace
}  // namespace Oxbeam
