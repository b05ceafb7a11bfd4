// A save written with older tables is brought into today's range at launch, one warning per fix,
// and records the content version it is written with.
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "support/FullFactory.h"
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

// Values no play can give, as an editor or another program leaves them: each is brought into its
// range when the save is read, with one warning; values in range are left exactly as they are.
TEST_F(SaveRange, AbsurdValuesAreBroughtIntoRangeOneWarningEach) {
  Launch();
  Quit();
  struct Case {
    const char* key;
    keel::Store::Value stored;
    keel::Store::Value expected;  // an empty text: the key is gone and reads its default
  };
  using V = keel::Store::Value;
  const Case cases[] = {
      {"Money", V{std::string("-1000000000")}, V{std::string("0")}},
      {"Diamond", V{std::string("1E+308")}, V{std::string("1E+15")}},
      {"MoneyLimit", V{std::string("-50")}, V{std::string("10000")}},
      {"玩家收益倍数", V{7}, V{2}},
      {"木材采集区lv", V{std::string("3")}, V{3}},  // a level kept as text
      {"钢铁采集区lv", V{2.5f}, V{2}},              // a level kept as a fraction
      {"木材采集区车辆数量", V{-3}, V{0}},
      {"订单里玩家需要完成建造船的数量", V{-2}, V{0}},
      {"CurOnline", V{999}, V{4}},
      {"GuideID新手引导", V{-7}, V{0}},
      {"场景内生成的效率", V{0.0f}, V{0.5f}},
      {"玩家经验值", V{std::string("many")}, V{std::string()}},
  };
  {
    keel::Store store;
    ASSERT_TRUE(store.Open(session_->SaveFile()));
    for (const Case& c : cases) {
      if (const auto* i = std::get_if<std::int32_t>(&c.stored)) store.SetInt(c.key, *i);
      if (const auto* f = std::get_if<float>(&c.stored)) store.SetFloat(c.key, *f);
      if (const auto* t = std::get_if<std::string>(&c.stored)) store.SetString(c.key, *t);
    }
    store.SetString("船坞船ID", "木船");  // text of no number range stays what it is
  }
  keel::Log::Clear();
  Launch();
  keel::Store& store = Engine().GetStore();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const keel::Store::Value* now = store.Find(c.key);
    const auto* gone = std::get_if<std::string>(&c.expected);
    if (gone && gone->empty()) {
      EXPECT_EQ(now, nullptr);
      continue;
    }
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(*now, c.expected);
  }
  int fixes = 0;
  for (const keel::LogLine& line : keel::Log::Lines())
    fixes += line.level == keel::LogLevel::Warning && line.text.rfind("存档修正:", 0) == 0;
  EXPECT_EQ(fixes, static_cast<int>(std::size(cases)));
  EXPECT_EQ(store.GetString("船坞船ID", ""), "木船");
  EXPECT_EQ(GameEntry::Data()->Money(), 0);
  EXPECT_EQ(GameEntry::Data()->MoneyLimit(), 10000);
}

// A save that loads correctly today loads to exactly the same values.
TEST_F(SaveRange, ASaveOfPlayIsLeftExactlyAsItIs) {
  testing::LaunchFullFactory(*session_, clock_);
  Run(120);
  Quit();
  keel::Store before;
  std::string why;
  ASSERT_TRUE(before.LoadForReading(session_->SaveFile(), &why)) << why;
  keel::Log::Clear();
  Launch(false);  // as the save is read, before play moves anything on
  keel::Store& store = Engine().GetStore();
  for (const std::string& key : before.Keys()) {
    const keel::Store::Value* now = store.Find(key);
    ASSERT_NE(now, nullptr) << key;
    if (key == "OfflineDate") continue;  // the stamp of this launch
    EXPECT_EQ(*now, *before.Find(key)) << key;
  }
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_NE(line.text.rfind("存档修正:", 0), 0u) << line.text;
}

}  // namespace
}  // namespace Oxbeam
