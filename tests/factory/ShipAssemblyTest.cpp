// The dock and the gantry cranes on the real scene: orders of several ships, the cranes' stock
// and part making for wood and steel parts, clearing a ship mid-part, launches, restarts and
// broken ship tables.
#include <gtest/gtest.h>

#include <cmath>

#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "factory/FactoryFixture.h"
#include "factory/GantryCrane.h"
#include "factory/ShipMake.h"
#include "factory/ShipPartsCheck.h"
#include "factory/YDShip.h"

namespace Oxbeam {
namespace {

class ShipAssembly : public testing::FactoryFixture {
 protected:
  void SetUp() override {
    FactoryFixture::SetUp();
    Launch();
    for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
    Site(Sites::IronTransport).SetCurrentLv(1);
  }
  ShipMake& Dock() { return Component<ShipMake>(Sites::ShipMake); }
  GantryCrane& WoodCrane() { return Component<GantryCrane>(Sites::WoodTransport); }
  GantryCrane& IronCrane() { return Component<GantryCrane>(Sites::IronTransport); }
  void Stock(int wood, int iron) {
    Site(Sites::WoodTransport).SetPlaceWoodnum(wood);
    Site(Sites::IronTransport).SetPlaceWoodnum(iron);
  }
  void Order(const std::string& ship, int count) {
    Data().SetisBeginOrder(true);
    Dock().BeginOrder(ship, count);
  }
  BuildingTData& DockSite() { return Site(Sites::ShipMake); }
  // Every model the pool has made is back in it, so none is left behind or handed out twice.
  void ExpectEveryModelHome(const std::string& ship) {
    PoolManager* pools = GameEntry::Pool();
    EXPECT_EQ(pools->IdleCount(ship), pools->MadeCount(ship)) << ship;
  }
};

TEST_F(ShipAssembly, AThreeShipOrderLaunchesThreeShipsOneAfterAnother) {
  Stock(100, 0);
  ShipInfoData& type = *Data().GetShipInfoData("引导船");
  int built = type.MakeNum();
  Order("引导船", 3);
  ASSERT_NE(Dock().Model(), nullptr);
  for (int ship = 1; ship <= 3; ++ship) {
    ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == ship; }, 60)) << ship;
    EXPECT_EQ(DockSite().isBuildShip(), ship < 3) << "building stops after the third slide";
    EXPECT_EQ(Dock().Model() != nullptr, ship < 3) << "the next ship is in the dock at once";
    EXPECT_EQ(DockSite().ShipPartNum(), ship < 3 ? 0 : 1);
  }
  EXPECT_EQ(type.MakeNum(), built + 3);
  Run(40);
  EXPECT_EQ(Data().ShipFinishNum(), 3) << "no ship beyond the order";
  EXPECT_EQ(Dock().Model(), nullptr);
  ExpectEveryModelHome("引导船");
  EXPECT_TRUE(GameEntry::GameData()->GetBool(GuideFlags::ShipBuilt, false));
}

// 起重船: parts 0 and 1 are wooden, part 2 is steel.
TEST_F(ShipAssembly, EachCraneMakesItsPartsOnlyFromStockThatCoversThem) {
  ShipBuildData p0 = Data().GetShipBuildDataT("起重船", "起重船0");
  ShipBuildData p2 = Data().GetShipBuildDataT("起重船", "起重船2");
  ASSERT_GT(p0.wood, 1);
  ASSERT_GT(p2.iron, 0);
  ASSERT_EQ(p2.wood, 0);
  Stock(p0.wood - 1, p2.iron);
  Order("起重船", 1);
  Run(5);
  EXPECT_FALSE(WoodCrane().isMaking);
  EXPECT_EQ(WoodCrane().MaterialNum->PlainText(),
            std::to_string(p0.wood - 1) + "/" + std::to_string(p0.wood));
  EXPECT_TRUE(WoodCrane().MaterialNumtip->ActiveSelf()) << "the crane shows what is missing";
  EXPECT_FALSE(IronCrane().isMaking) << "the steel part is not next";

  // A trolley load brings enough: the part is made and paid for, its wood leaves the stock.
  ShipBuildData p1 = Data().GetShipBuildDataT("起重船", "起重船1");
  for (int i = 0; i < 1 + p1.wood; ++i) WoodCrane().PutOnTrolley();
  WoodCrane().Move(0);
  ASSERT_TRUE(RunUntil([&] { return WoodCrane().isMaking; }, 5));
  EXPECT_FALSE(WoodCrane().MaterialNumtip->ActiveSelf());
  double money = Data().Money();
  ASSERT_TRUE(RunUntil([&] { return WoodCrane().PartNum == 1; }, 10));
  EXPECT_EQ(Site(Sites::WoodTransport).PlaceWoodnum(), p1.wood);
  double pay = std::trunc(DockSite().Income() * Data().bs()) + 1;
  EXPECT_DOUBLE_EQ(Data().Money(), money + pay);

  // Part 2 is steel: the steel crane takes it from its own stock once the hook has moved on.
  ASSERT_TRUE(RunUntil([&] { return IronCrane().isMaking; }, 60));
  EXPECT_EQ(Dock().PartID, 2);
  ASSERT_TRUE(RunUntil([&] { return IronCrane().PartNum == 1; }, 20));
  EXPECT_EQ(Site(Sites::IronTransport).PlaceWoodnum(), 0);
  ASSERT_TRUE(RunUntil([&] { return DockSite().ShipPartNum() == 3; }, 30));
  EXPECT_EQ(Dock().Model()->ShownParts(Data().GetShipBuildDataListT("起重船")), 3);
}

// With quick part making the other crane's hook takes the next part while this crane's hook
// still carries its own: each hook sets the part it took, so the ship shows exactly its placed
// parts at every moment (起重船 switches between wood and steel parts six times).
TEST_F(ShipAssembly, EachHookSetsThePartItTookWhenPartsComeQuickly) {
  Site(Sites::WoodTransport).SetEfficiencyValue(90);
  Site(Sites::IronTransport).SetEfficiencyValue(90);
  Stock(200, 200);
  Order("起重船", 1);
  std::vector<ShipBuildData*> parts = Data().GetShipBuildDataListT("起重船");
  ASSERT_GT(parts.size(), 3u);
  const int count = static_cast<int>(parts.size());
  for (int frame = 0; frame < 60 * 300 && DockSite().ShipPartNum() < count; ++frame) {
    Frames(1);
    YDShip* model = Dock().Model();
    ASSERT_NE(model, nullptr);
    int placed = DockSite().ShipPartNum();
    for (int k = 0; k < count; ++k) {
      keel::GameObject* part = model->Part(parts[k]->Name);
      ASSERT_NE(part, nullptr);
      ASSERT_EQ(part->ActiveSelf(), k < placed) << "part " << k << " with " << placed << " placed";
    }
  }
  EXPECT_EQ(DockSite().ShipPartNum(), count);
}

// A ship type's level makes its parts quicker, and the payment bar ends with the making.
TEST_F(ShipAssembly, PartMakingTimeIsDividedByTheShipTypeFactor) {
  ShipInfoData& type = *Data().GetShipInfoData("木船");
  float time = Data().GetShipBuildDataT("木船", "木船0").time;
  for (int level : {0, 3}) {
    type.SetCurrentLv(level);
    float f = type.ShipEfficiencyUpValue();
    Stock(50, 0);
    Order("木船", 1);
    ASSERT_TRUE(WoodCrane().isMaking) << level;
    double start = Engine().GetTime().time;
    double money = Data().Money();
    ASSERT_TRUE(RunUntil([&] { return !WoodCrane().isMaking; }, 10));
    double made = Engine().GetTime().time - start;
    EXPECT_NEAR(made, time / f, 2 * kFrame) << "level " << level;
    EXPECT_GT(Data().Money(), money) << "paid when the part is done, not later";
    ASSERT_TRUE(Dock().CleanShip());
  }
}

TEST_F(ShipAssembly, ClearingTheShipMidPartLeavesNothingOnTheHookOrInMaking) {
  Stock(50, 0);
  Order("木船", 2);
  GantryCrane& crane = WoodCrane();
  ASSERT_TRUE(RunUntil([&] { return crane.PartObj->ActiveSelf(); }, 30)) << "a part on the hook";
  ASSERT_TRUE(RunUntil([&] { return crane.isMaking; }, 10)) << "and the next one in making";
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  int placed = DockSite().ShipPartNum();
  YDShip* model = Dock().Model();
  ASSERT_TRUE(Dock().CleanShip());
  DockSite().SetisBuildShip(false);  // what the skip does with the order
  EXPECT_FALSE(crane.PartObj->ActiveSelf());
  EXPECT_FALSE(crane.shipPartObj->ActiveSelf());
  EXPECT_FALSE(crane.isMaking);
  EXPECT_FALSE(crane.iswork);
  EXPECT_EQ(crane.PartNum, 0);
  EXPECT_FALSE(crane.MaterialNumtip->ActiveSelf());
  EXPECT_FALSE(model->GetGameObject()->ActiveSelf()) << "the model went back to its pool";
  double money = Data().Money();
  Run(30);
  EXPECT_EQ(DockSite().ShipPartNum(), placed) << "nothing placed afterwards";
  EXPECT_EQ(Site(Sites::WoodTransport).PlaceWoodnum(), stock) << "nothing taken afterwards";
  EXPECT_DOUBLE_EQ(Data().Money(), money) << "the making bar's payment is cancelled";
  keel::Vec3 hook = crane.Crane->GetTransform().LocalPosition();
  EXPECT_NEAR(hook.y, crane.Traits().hookRest.y, 1e-4);
  ExpectEveryModelHome("木船");
}

// Clearing during the launch would count the ship and hand its model back twice.
TEST_F(ShipAssembly, TheShipCannotBeClearedWhileItIsLaunched) {
  Stock(10, 0);
  Order("引导船", 2);
  ASSERT_TRUE(RunUntil([&] { return Dock().IsLaunching(); }, 40));
  EXPECT_FALSE(Dock().CleanShip());
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 10));
  EXPECT_NE(Dock().Model(), nullptr) << "the second ship follows";
  EXPECT_EQ(GameEntry::Pool()->MadeCount("引导船") - GameEntry::Pool()->IdleCount("引导船"), 1u);
}

TEST_F(ShipAssembly, AfterARestartTheDockResumesFromThePlacedParts) {
  Stock(50, 0);
  Order("木船", 1);
  GantryCrane* crane = &WoodCrane();
  ASSERT_TRUE(RunUntil([&] { return DockSite().ShipPartNum() == 2; }, 60));
  ASSERT_TRUE(RunUntil([&] { return crane->PartObj->ActiveSelf(); }, 30));
  int stock = Site(Sites::WoodTransport).PlaceWoodnum();
  Quit();
  Launch(false);
  Frames(1);
  // The part on the hook did not survive; it is made again from the saved stock.
  EXPECT_EQ(DockSite().ShipPartNum(), 2);
  EXPECT_EQ(Dock().PartID, 2);
  auto rows = Data().GetShipBuildDataListT("木船");
  ASSERT_NE(Dock().Model(), nullptr);
  EXPECT_EQ(Dock().Model()->ShownParts(rows), 2);
  crane = &WoodCrane();
  EXPECT_TRUE(crane->isMaking);
  ASSERT_TRUE(RunUntil([&] { return crane->PartNum == 1; }, 10));
  EXPECT_EQ(Site(Sites::WoodTransport).PlaceWoodnum(), stock - rows[2]->wood);

  // A ship whose parts were all placed slides out on the first frame after the start.
  DockSite().SetShipPartNum(static_cast<int>(rows.size()));
  Quit();
  Launch(false);
  Frames(1);
  EXPECT_TRUE(Dock().IsLaunching());
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 10));
  EXPECT_FALSE(DockSite().isBuildShip());
}

TEST_F(ShipAssembly, TheNextPartsMaterialIsHintedOnlyWhenItsStockIsShort) {
  ShipBuildData p2 = Data().GetShipBuildDataT("起重船", "起重船2");
  for (int iron : {p2.iron - 1, p2.iron}) {
    sent.clear();
    Stock(0, iron);
    DockSite().SetShipID("起重船");
    DockSite().SetisBuildShip(true);
    DockSite().SetShipPartNum(2);
    Quit();
    Launch(false);
    Listen({EventID::ShowMaterialNum});
    Frames(1);
    std::vector<std::string> want;
    if (iron < p2.iron) want.push_back("iron");
    EXPECT_EQ(sent[EventID::ShowMaterialNum], want) << iron;
  }
}

TEST_F(ShipAssembly, BrokenShipTablesAreLoggedAndTheDockStaysUsable) {
  // A part row naming an object the model does not have: logged, and the ship still goes.
  ShipBuildData* row = Data().GetShipBuildData("引导船0");
  ASSERT_NE(row, nullptr);
  row->Name = "幽灵";
  Stock(10, 0);
  Order("引导船", 1);
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 40));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "幽灵没找到"));

  // A ship type with no part rows and no model: logged; the order can still be cleared.
  Order("无此船", 1);
  Run(2);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error,
                                  "船坞: no model for the ship 无此船; it is built unseen"));
  EXPECT_FALSE(WoodCrane().isMaking);
  EXPECT_TRUE(Dock().CleanShip());
  Quit();
  Launch(false);
  Frames(2);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "船只无此船没有零件"));
}

// The ship model check on "测试船只零件" has run at start: every ship type's model has every
// part. Run again over a part row naming an object no model has, it names the part and does not
// call that model complete; every model is back in its pool.
TEST_F(ShipAssembly, TheShipModelCheckFindsEveryPartAndNamesAMissingOne) {
  ASSERT_NE(Object("测试船只零件"), nullptr);
  EXPECT_FALSE(keel::Log::Contains(keel::LogLevel::Error, "没找到"));
  for (const ShipInfoData& type : Data().GetAllShipInfoData())
    EXPECT_EQ(keel::Log::Count(keel::LogLevel::Info, type.ID + "全部零件都有"), 1u) << type.ID;

  Data().GetShipBuildData("引导船0")->Name = "幽灵";
  keel::Log::Clear();
  keel::GameObject* again = Engine().GetScene().CreateObject("测试船只零件2");
  again->AddComponent<ShipPartsCheck>();
  Frames(1);
  std::vector<std::string> missing;
  for (const keel::LogLine& line : keel::Log::Lines())
    if (line.text.ends_with("没找到")) missing.push_back(line.text);
  EXPECT_EQ(missing, std::vector<std::string>{"幽灵没找到"});
  EXPECT_FALSE(keel::Log::Contains(keel::LogLevel::Info, "引导船全部零件都有"));
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "木船全部零件都有"));
  for (const ShipInfoData& type : Data().GetAllShipInfoData()) ExpectEveryModelHome(type.ID);
}

}  // namespace
}  // namespace Oxbeam
