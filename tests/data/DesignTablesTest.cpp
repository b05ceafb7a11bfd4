// The design tables as the game loads them: every table in full, the ID enumerations against
// the rows, lookups of missing IDs and the special lookups' empty rows.
#include <algorithm>
#include <set>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class DesignTables : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    // Fetched after Launch(), since the tables belong to the running game. The pointer is
    // borrowed, not owned.
    data_ = GameEntry::Data();
  }
  // Every member of the enumeration names a row of the table, in table order, and the table
  // has no other rows.
  template <typename E, typename T, typename Lookup>
  void ExpectEnumerationMatches(const std::vector<T>& table, Lookup lookup) {
    // The first name is None, which has no row. So the size is compared less one and the loop
    // starts at 1: 12 sites go with 13 names.
    const auto& names = RowIDNames<E>::names;
    ASSERT_EQ(names.size() - 1, table.size());
    for (std::size_t i = 1; i < names.size(); ++i) {
      E id = static_cast<E>(i);
      const T* row = lookup(id);
      ASSERT_NE(row, nullptr) << names[i];
      EXPECT_EQ(row->ID, ToString(id));
      // The way back from text to value also shows that no two members share a name, since a
      // repeated name could parse to only one of them. With the equal sizes checked above, no row
      // is then left without a member.
      EXPECT_EQ(ParseRowID<E>(row->ID), id);
    }
  }
  DataManager* data_ = nullptr;
};

TEST_F(DesignTables, EveryTableLoadsInFull) {
  // The counts are exact, so adding or removing a row means changing the number here and the
  // matching enumeration as well.
  EXPECT_EQ(data_->GetAllBuildingTData().size(), 12u);
  EXPECT_EQ(data_->GetAllDailyRewardData().size(), 7u);
  EXPECT_EQ(data_->GetAllLvInfoData().size(), 15u);
  EXPECT_EQ(data_->GetAllOnlineRewardData().size(), 4u);
  EXPECT_EQ(data_->GetAllOrderData().size(), 3u);
  EXPECT_EQ(data_->GetAllResearchItemData().size(), 49u);
  EXPECT_EQ(data_->GetAllShipBuildData().size(), 348u);
  EXPECT_EQ(data_->GetAllShipInfoData().size(), 17u);
  EXPECT_EQ(data_->GetAllShipStaffData().size(), 9u);
  EXPECT_EQ(data_->GetAllShipbuildItemData().size(), 118u);
  EXPECT_EQ(data_->GetAllTaskData().size(), 290u);
  // Fields of several kinds arrive: nested rows, lists of floats, texts, flags.
  const BuildingTData* wood = data_->GetBuildingTData(BuildingTID::木材采集区);
  ASSERT_NE(wood, nullptr);
  EXPECT_EQ(wood->BaseValue.size(), 3u);
  // The two lists run in step, one reward for each upgrade price.
  EXPECT_EQ(wood->Reward3.size(), wood->UpPrice.size());
  EXPECT_EQ(wood->Reward3[0].RewardType, 2);
  EXPECT_TRUE(wood->isStudy);
  EXPECT_EQ(data_->GetBuildingTData(BuildingTID::金库)->Level, 1);
  EXPECT_EQ(data_->GetDailyRewardData(DailyRewardID::daily_1)->RewardDatas.size(), 3u);
  EXPECT_EQ(data_->GetShipBuildData("木船0")->Affiliation, "木船");
  // This is the text "null" as the table holds it, not a missing value. Code that reads the field
  // has to compare with the word.
  EXPECT_EQ(data_->GetResearchItemData(ResearchItemID::木材采集区Ⅰ)->Dependy, "null");
}

TEST_F(DesignTables, EnumerationsNameEveryRowInOrder) {
  // The enumeration type is written out because it appears in none of the parameters and cannot be
  // deduced. The lambda picks the lookup overload that takes the enumeration, as the same name
  // also takes a string.
  ExpectEnumerationMatches<BuildingTID>(
      data_->GetAllBuildingTData(), [&](BuildingTID id) { return data_->GetBuildingTData(id); });
  ExpectEnumerationMatches<DailyRewardID>(data_->GetAllDailyRewardData(), [&](DailyRewardID id) {
    return data_->GetDailyRewardData(id);
  });
  ExpectEnumerationMatches<LvInfoID>(data_->GetAllLvInfoData(),
                                     [&](LvInfoID id) { return data_->GetLvInfoData(id); });
  ExpectEnumerationMatches<OnlineRewardID>(data_->GetAllOnlineRewardData(), [&](OnlineRewardID id) {
    return data_->GetOnlineRewardData(id);
  });
  ExpectEnumerationMatches<OrderID>(data_->GetAllOrderData(),
                                    [&](OrderID id) { return data_->GetOrderData(id); });
  ExpectEnumerationMatches<ResearchItemID>(data_->GetAllResearchItemData(), [&](ResearchItemID id) {
    return data_->GetResearchItemData(id);
  });
  ExpectEnumerationMatches<ShipBuildID>(
      data_->GetAllShipBuildData(), [&](ShipBuildID id) { return data_->GetShipBuildData(id); });
  ExpectEnumerationMatches<ShipInfoID>(data_->GetAllShipInfoData(),
                                       [&](ShipInfoID id) { return data_->GetShipInfoData(id); });
  ExpectEnumerationMatches<ShipStaffID>(
      data_->GetAllShipStaffData(), [&](ShipStaffID id) { return data_->GetShipStaffData(id); });
  ExpectEnumerationMatches<ShipbuildItemID>(
      data_->GetAllShipbuildItemData(),
      [&](ShipbuildItemID id) { return data_->GetShipbuildItemData(id); });
  ExpectEnumerationMatches<TaskID>(data_->GetAllTaskData(),
                                   [&](TaskID id) { return data_->GetTaskData(id); });
  // Values are fixed: tasks carry their number, sites their place in the chain.
  EXPECT_EQ(ToString(static_cast<TaskID>(290)), "task_290");
  EXPECT_EQ(static_cast<int>(BuildingTID::金库), 12);
  // The sum is 307. Values start at 1, so 306 rows come before this one, and rows put in ahead of
  // it would shift it.
  EXPECT_EQ(static_cast<int>(ShipBuildID::引导船0), 1 + 20 + 19 * 11 + 37 + 40);
  EXPECT_EQ(ToString(BuildingTID::None), "None");
  // A text that merely begins with a member's name does not parse, and the answer is nullopt
  // rather than None.
  EXPECT_EQ(ParseRowID<BuildingTID>("金库2"), std::nullopt);
}

TEST_F(DesignTables, MissingIDsWarnWithTheRowTypeAndGiveNull) {
  struct Case {
    // An untyped pointer lets rows of different tables share one list, as only null matters here.
    const void* found;
    std::string warning;
  };
  // The lookups run while this array is being filled, so the warnings are all logged before the
  // loop looks for them. The cases are IDs one past the last row (16 of 15 levels, 291 of 290
  // tasks), a trailing space, a value outside the enumeration and None. The value 18 has no name,
  // so its number stands in the message.
  const Case cases[] = {
      {data_->GetLvInfoData("等级16"), "找不到ID为<color=red>等级16</color>的LvInfoData数据"},
      {data_->GetBuildingTData("木材采集区 "),
       "找不到ID为<color=red>木材采集区 </color>的BuildingTData数据"},
      {data_->GetTaskData("task_291"), "找不到ID为<color=red>task_291</color>的TaskData数据"},
      {data_->GetShipInfoData(static_cast<ShipInfoID>(18)),
       "找不到ID为<color=red>18</color>的ShipInfoData数据"},
      {data_->GetShipbuildItemData(ShipbuildItemID::None),
       "找不到ID为<color=red>None</color>的ShipbuildItemData数据"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.found, nullptr) << c.warning;
    // Exactly one, so a lookup that warned twice would fail as well.
    EXPECT_EQ(keel::Log::Count(keel::LogLevel::Warning, c.warning), 1u) << c.warning;
  }
  // The plain site lookup stays quiet.
  std::size_t before = keel::Log::LastSerial();
  EXPECT_EQ(data_->GetBuildingData("没有这个建筑"), nullptr);
  // Since(before) covers only what was logged after the mark, so the warnings provoked above do
  // not count.
  EXPECT_TRUE(keel::Log::Since(before).empty());
}

TEST_F(DesignTables, SpecialLookupsGiveFreshEmptyRowsWhenNothingMatches) {
  // The result is held by value, so writing to it below changes no row of the table.
  ResearchItemData none = data_->GetOneReserchItem("null");
  EXPECT_TRUE(none.ID.empty());
  EXPECT_EQ(none.BuildTime, 0);
  EXPECT_FALSE(none.Studyed());
  none.SetStudyed(true);  // an empty ID forms the bare key
  EXPECT_TRUE(GameEntry::GameData()->GetBool("Studyed"));
  // The key of a real item starts with its ID, so the bare key written above does not mark this
  // one as studied.
  EXPECT_FALSE(data_->GetResearchItemData(ResearchItemID::木材采集区Ⅰ)->Studyed());

  // The part exists, but under another ship. Both arguments have to match, as the next line shows.
  EXPECT_TRUE(data_->GetShipBuildDataT("游艇", "木船0").ID.empty());
  EXPECT_EQ(data_->GetShipBuildDataT("木船", "木船0").ID, "木船0");
  EXPECT_TRUE(data_->GetBuilditemDes("没有", 1).ID.empty());
  EXPECT_EQ(data_->GetBuilditemDes("没有", 1).maxlv(), 0);
  ShipStaffData noStaff = data_->GetShipStaffDataT("金库");
  EXPECT_TRUE(noStaff.ID.empty());
  // The skill view must also work on an empty row, where there are no lists to take a description,
  // icon or level from.
  EXPECT_TRUE(noStaff.addFee().NumList.empty());
  EXPECT_TRUE(data_->GetTaskBuildingIetmData("木材采集区", 99).ID.empty());
}

TEST_F(DesignTables, ListQueriesKeepFileOrderAndFilter) {
  std::vector<ShipBuildData*> parts = data_->GetShipBuildDataListT("木船");
  // Stops the test on a wrong count, as the loop after it expects the names numbered 0 to 19
  // without a gap, in file order.
  ASSERT_EQ(parts.size(), 20u);
  for (std::size_t i = 0; i < parts.size(); ++i)
    EXPECT_EQ(parts[i]->ID, "木船" + std::to_string(i));
  EXPECT_EQ(data_->GetShipInfoData(ShipInfoID::破冰船)->PartNum(), 37);

  for (ShipbuildItemData* item : data_->GetbuildItemData("船坞"))
    EXPECT_EQ(item->BuildingName, "船坞");
  // The loop above would pass on an empty list, so the size is checked too.
  EXPECT_EQ(data_->GetbuildItemData("船坞").size(), 10u);

  std::vector<ResearchItemData*> lineResearch = data_->GetResearchItemList("木材流水线");
  EXPECT_FALSE(lineResearch.empty());
  for (ResearchItemData* r : lineResearch) EXPECT_EQ(r->BuildingID, "木材流水线");

  for (BuildingTData* site : data_->GetAllStudyListData()) EXPECT_TRUE(site->isStudy);

  ShipStaffData staff = data_->GetShipStaffDataT("木材流水线");
  // The lookup takes the ID of the site, while the staff row has an ID of its own, the site's ID
  // with 员工 after it.
  EXPECT_EQ(staff.ID, "木材流水线员工");
}

// Ship types come on offer exactly at their level, and only those offered at all.
TEST_F(DesignTables, ShipTypesAreOfferedFromTheirLevel) {
  // 4 and 5 are neighbours, so a type that starts at 5 must be missing in one round and on offer
  // in the next.
  for (int level : {1, 4, 5, 15}) {
    data_->SetUserLv(level);
    std::set<std::string> offered;
    for (ShipInfoData* ship : data_->GetShipInfoDataList()) offered.insert(ship->ID);
    for (const ShipInfoData& ship : data_->GetAllShipInfoData()) {
      // The rule is worked out here from the raw row, independently of the query. A type with
      // LvNum 5 and unlockType 1 is not expected at level 4, since 5 <= 4 is false, but is
      // expected at 5.
      bool expected = ship.unlockType == 1 && ship.LvNum <= level;
      EXPECT_EQ(offered.count(ship.ID) == 1, expected) << ship.ID << " at level " << level;
    }
  }
  // The loop left the level at 15, so it is set back to see what a beginner is offered first.
  data_->SetUserLv(1);
  EXPECT_EQ(data_->GetShipInfoDataList().front()->ID, "木船");
}

TEST_F(DesignTables, ShipTypeLevelBonuses) {
  ShipInfoData* ship = data_->GetShipInfoData(ShipInfoID::木船);
  ASSERT_NE(ship, nullptr);
  EXPECT_FALSE(ship->isMax());
  // DiamondNum has one price for each step up, so the levels run from 0 up to and including its
  // size. Three prices give the four levels 0 to 3, and both bonus lists need an entry for each
  // level.
  for (int lv = 0; lv <= static_cast<int>(ship->DiamondNum.size()); ++lv) {
    ship->SetCurrentLv(lv);
    // The table holds percentages and the method gives a factor: 20 becomes 20 x 0.01 + 1 = 1.2.
    EXPECT_FLOAT_EQ(
        ship->ShipEfficiencyUpValue(),
        static_cast<float>(ship->EfficiencyValue[static_cast<std::size_t>(lv)]) * 0.01f + 1);
    EXPECT_FLOAT_EQ(
        ship->ShipIncomeyUpValue(),
        static_cast<float>(ship->IncomeValue[static_cast<std::size_t>(lv)]) * 0.01f + 1);
  }
  // The loop ended on the highest level, which is what this check and the saved 3 below rely on.
  EXPECT_TRUE(ship->isMax());
  EXPECT_EQ(GameEntry::GameData()->GetInt("木船lv"), 3);
}

TEST_F(DesignTables, StaffSkillViewsShareOneViewObject) {
  ShipStaffData* staff = data_->GetShipStaffData(ShipStaffID::木材采集区员工);
  ASSERT_NE(staff, nullptr);
  // Level 2 comes back twice below: as currentLv in the view and as the index of the price for the
  // next upgrade.
  staff->SetCurrentLv(2);
  // A reference to a view held by the staff row, not a copy. Read what is needed from it before
  // asking for another view, because the next call fills the same object again.
  StaffItemData& revenue = staff->addFee();
  EXPECT_EQ(revenue.NumList, staff->RevenueBuff);
  EXPECT_EQ(revenue.Des, staff->SkillDes[0]);
  EXPECT_EQ(revenue.IconName, staff->SkillIcon[0]);
  EXPECT_EQ(revenue.unlockLv, staff->SkillUnlockLv[0]);
  EXPECT_EQ(revenue.currentLv, 2);
  StaffItemData& time = staff->reduceTime();
  EXPECT_EQ(&time, &revenue);  // the second view overwrote the first
  EXPECT_EQ(revenue.NumList, staff->LevelUpBuff);
  // Each view has its own place in the skill lists: addFee reads entry 0 and reduceTime entry 2.
  EXPECT_EQ(revenue.unlockLv, staff->SkillUnlockLv[2]);
  EXPECT_EQ(staff->EfficiencyUp().NumList, staff->WorkSpeedBuff);

  EXPECT_EQ(staff->UpFee(), staff->Price[2]);
  EXPECT_FALSE(staff->isMaxLV());
  staff->SetCurrentLv(staff->MaxLV());
  EXPECT_TRUE(staff->isMaxLV());
}

// Research items without a requirement start unlocked; the time left runs on the wall clock.
TEST_F(DesignTables, ResearchProgressIsSavedPerItem) {
  ResearchItemData* first = data_->GetResearchItemData(ResearchItemID::木材采集区Ⅰ);
  ResearchItemData* second = data_->GetResearchItemData(ResearchItemID::木材采集区Ⅱ);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Unlocked());
  // This item has a requirement, which is why it starts locked while the first one starts open.
  EXPECT_NE(second->Dependy, "null");
  EXPECT_FALSE(second->Unlocked());
  first->SetBeginUpGradeTime(Platform::Now());
  // Only the clock moves and no frame is run, so the time left must be worked out from the saved
  // start when it is asked for.
  clock_.Advance(10);
  EXPECT_NEAR(first->RemainUpgradeTime(), first->BuildTime - 10, 1e-3);
  // The start is saved under the item's ID, so a row fetched another way with the same ID reads
  // the same value.
  EXPECT_EQ(data_->GetOneReserchItem(first->ID).BeginUpGradeTime(), first->BeginUpGradeTime());
}

}  // namespace
}  // namespace Oxbeam
