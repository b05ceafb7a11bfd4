// A save written with older tables is brought into today's range at launch, one warning per fix,
// and records the content version it is written with.
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class SaveRange : public testing::GameFixture {};

TEST_F(SaveRange, OlderTablesValuesAreBroughtIntoRange) {
  // The first launch learns today's tables; the values are then written as an older game would.
  Launch();
  DataManager& data = *GameEntry::Data();
  const BuildingTData& wood = *data.GetBuildingTData(BuildingTID::木材采集区);
  const ShipInfoData& ship = data.GetAllShipInfoData().front();
  const ShipbuildItemData& item = data.GetAllShipbuildItemData().front();
  const ShipStaffData& staff = data.GetAllShipStaffData().front();
  const int woodMax = wood.MaxLv(), shipMax = static_cast<int>(ship.DiamondNum.size());
  const int staffMax = staff.MaxLV(), parts = ship.PartNum();
  const std::string shipID = ship.ID, itemKey = item.ID + "lv", staffKey = staff.ID + "lv";
  int lastStage = 0;
  for (const TaskData& task : data.GetAllTaskData()) lastStage = std::max(lastStage, task.StateID);
  Quit();
  {
    keel::Store store;
    ASSERT_TRUE(store.Open(session_->SaveFile()));
    store.SetInt("木材采集区lv", woodMax + 3);
    store.SetInt("金库lv", 2);  // in range: left alone
    store.SetInt(shipID + "lv", shipMax + 1);
    store.SetInt(itemKey, -4);  // below 0 is out of range too
    store.SetInt(staffKey, staffMax + 7);
    store.SetString("船坞船ID", shipID);
    store.SetInt("船坞船已打造的零件数量", parts + 10);
    store.SetInt("任务阶段", lastStage + 5);
    store.SetString("ContentVersion", "0123456789abcdef");
  }
  keel::Log::Clear();
  Launch();
  GameDataManager& saved = *GameEntry::GameData();
  EXPECT_EQ(saved.GetInt("木材采集区lv"), woodMax);
  EXPECT_EQ(saved.GetInt("金库lv"), 2);
  EXPECT_EQ(saved.GetInt(shipID + "lv"), shipMax);
  EXPECT_EQ(saved.GetInt(itemKey), 0);
  EXPECT_EQ(saved.GetInt(staffKey), staffMax);
  EXPECT_EQ(saved.GetInt("船坞船已打造的零件数量"), parts);
  EXPECT_EQ(saved.GetInt("任务阶段"), lastStage + 1);
  EXPECT_TRUE(saved.GetBool("玩家的所有任务已经完成了"));
  EXPECT_EQ(saved.GetString("ContentVersion"), GameEntry::Data()->ContentVersion());
  int fixes = 0;
  for (const keel::LogLine& line : keel::Log::Lines())
    fixes += line.level == keel::LogLevel::Warning && line.text.rfind("存档修正:", 0) == 0;
  EXPECT_EQ(fixes, 7);
  // The next launch has nothing left to fix.
  Quit();
  keel::Log::Clear();
  Launch();
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_NE(line.text.rfind("存档修正:", 0), 0u) << line.text;
}

}  // namespace
}  // namespace Oxbeam
