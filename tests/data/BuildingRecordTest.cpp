// The site record: saved defaults, the converting setters, and the prices, times and incomes
// made whole with their float steps.
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class BuildingRecord : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    site_.ID = "试验场";
    site_.BaseValue = {6, 2, 10};
    site_.UpPrice = {125, 135, 300};
    site_.WaitTime = {50, 100, 200};
  }
  BuildingTData site_;  // a site of our own, so the numbers are the ones written here
};

TEST_F(BuildingRecord, SavedValuesStartFromTheTableAndStayOnceWritten) {
  BuildingTData* vault = GameEntry::Data()->GetBuildingTData(BuildingTID::金库);
  ASSERT_NE(vault, nullptr);
  EXPECT_EQ(vault->CurrentLv(), 1);  // from the table's Level
  vault->SetCurrentLv(2);
  vault->Level = 5;  // the table may change; the saved level wins
  EXPECT_EQ(vault->CurrentLv(), 2);
  EXPECT_EQ(GameEntry::GameData()->GetInt("金库lv"), 2);

  EXPECT_EQ(site_.StaffNum(), 2);  // BaseValue[1] until a worker is bought
  site_.SetStaffNum(site_.StaffNum() + 1);
  EXPECT_EQ(GameEntry::GameData()->GetInt("试验场员工人数"), 3);
  EXPECT_EQ(site_.CarNum(), 1);
  EXPECT_FLOAT_EQ(site_.CostDown(), 1);
  EXPECT_EQ(site_.ShipID(), "");
  EXPECT_FALSE(site_.Upgradeing());
  site_.SetUpgradCan(true);
  EXPECT_TRUE(GameEntry::GameData()->GetBool("试验场是否可升级"));
  site_.SetPlaceWoodnum(4);
  EXPECT_EQ(GameEntry::GameData()->GetInt("试验场材料成品数量"), 4);
}

// The record keeps handles of its keys, never values: a copy kept over a restart, a record whose
// ID changes and a cleared save all read what the store says now.
TEST_F(BuildingRecord, ReadsSeeTheCurrentSaveThroughRestartsIdChangesAndClears) {
  site_.SetCurrentLv(3);
  site_.SetBeginBuildTime(45000.25);
  BuildingTData kept = site_;
  GameDataManager* store = GameEntry::GameData();
  store->SetInt("试验场lv", 4);
  EXPECT_EQ(kept.CurrentLv(), 4);
  store->SetString("试验场BeginBuildTime", "45001.5");
  EXPECT_EQ(kept.BeginBuildTime(), 45001.5);
  Quit();
  Launch();
  GameEntry::GameData()->SetInt("试验场lv", 7);
  EXPECT_EQ(kept.CurrentLv(), 7) << "a new run's store, not the old one's slot";
  EXPECT_EQ(kept.BeginBuildTime(), 45001.5);
  kept.ID = "另一场";
  EXPECT_EQ(kept.CurrentLv(), 0) << "the table's Level for a site with nothing saved";
  kept.ID = "试验场";
  GameEntry::GameData()->DeleteAll();
  EXPECT_EQ(kept.CurrentLv(), 0);
  EXPECT_EQ(kept.BeginBuildTime(), 0);
  EXPECT_EQ(GameEntry::Data()->Money(), 137) << "player values read their defaults again";
}

TEST_F(BuildingRecord, FactorSettersTakePercentagesAndReplace) {
  site_.SetStaffTimeValue(20);
  EXPECT_FLOAT_EQ(site_.StaffTimeValue(), 0.8f);
  site_.SetStaffTimeValue(30);
  EXPECT_FLOAT_EQ(site_.StaffTimeValue(), 0.7f);
  site_.SetStaffEfficiencyValue(10);
  EXPECT_FLOAT_EQ(site_.StaffEfficiencyValue(), 0.9f);
  site_.SetStaffAddPriceValue(20);
  site_.SetStaffAddPriceValue(20);
  EXPECT_FLOAT_EQ(site_.StaffAddPriceValue(), 1.2f);
  site_.SetStudyAddPriceValue(50);
  EXPECT_FLOAT_EQ(site_.StudyAddPriceValue(), 1.5f);
  site_.SetCostDown(0.9f);  // stored as given
  EXPECT_FLOAT_EQ(site_.CostDown(), 0.9f);
  EXPECT_FLOAT_EQ(GameEntry::GameData()->GetFloat("试验场员工减少升级的时间"), 0.7f);
}

// Site prices are single-precision: 135 x 0.9 comes out as exactly 121.5 and goes to 122.
TEST_F(BuildingRecord, UpFeeRoundsTheFloatProductHalvesToEven) {
  struct Case {
    int level;
    float costDown;
    int fee;
  };
  const Case cases[] = {{0, 0.9f, 112}, {1, 0.9f, 122}, {0, 1, 125}, {2, 0.9f, 270}, {1, 0.5f, 68}};
  for (const Case& c : cases) {
    site_.SetCurrentLv(c.level);
    site_.SetCostDown(c.costDown);
    EXPECT_EQ(site_.UpFee(), c.fee) << "level " << c.level << " x " << c.costDown;
  }
  EXPECT_EQ(site_.MaxLv(), 3);
}

TEST_F(BuildingRecord, IncomeAndProfitFromBonuses) {
  struct Case {
    int unitPercent;
    int efficiencyPercent;
    float staffPricePercent;
    int baseIncome;
    float time;
    int perMinute;
    float income;
    int profit;
  };
  const Case cases[] = {
      {0, 0, 0, 10, 6, 10, 10, 100},
      {25, 0, 0, 10, 6, 10, 12, 120},  // 12.5 goes down to even
      {35, 0, 0, 10, 6, 10, 14, 140},  // 13.5 goes up to even
      {15, 0, 0, 10, 6, 10, 12, 120},  // 11.5 goes up to even
      // Single precision decides: 1.05 x 30 is just below 31.5, 1.14 x 25 exactly 28.5 (in
      // double they would be 31.5 and just above 28.5).
      {5, 0, 0, 30, 6, 10, 31, 310},
      {14, 0, 0, 25, 6, 10, 28, 280},
      {0, 50, 0, 10, 3, 20, 10, 200},
      {0, 30, 0, 10, 4.2f, 14, 10, 140},  // 60 / 4.2 = 14.28..., cycles are whole
      {25, 0, 20, 10, 6, 10, 15, 150},    // 1.2 x 12.5 = 15
  };
  for (const Case& c : cases) {
    site_.BaseValue[2] = c.baseIncome;
    site_.SetAddUnitPriceValue(c.unitPercent);
    site_.SetEfficiencyValue(c.efficiencyPercent);
    site_.SetStaffAddPriceValue(c.staffPricePercent);
    std::string label = std::to_string(c.unitPercent) + "/" + std::to_string(c.efficiencyPercent);
    EXPECT_FLOAT_EQ(site_.Time(), c.time) << label;
    EXPECT_EQ(site_.VisitorSpeed(), c.perMinute) << label;
    EXPECT_FLOAT_EQ(site_.Income(), c.income) << label;
    EXPECT_EQ(site_.profit(), c.profit) << label;
  }
  site_.SetEfficiencyValue(0);
  site_.SetStaffEfficiencyValue(50);  // staff halve the cycle
  EXPECT_FLOAT_EQ(site_.Time(), 3);
}

TEST_F(BuildingRecord, RemainingTimeFollowsTheLevelAndStaffDuringARun) {
  site_.SetCurrentLv(1);
  site_.SetBeginUpGradeTime(Platform::Now());
  clock_.Advance(30);
  EXPECT_NEAR(site_.RemainUpgradeTime(), 70, 1e-3);
  site_.SetStaffTimeValue(20);  // a run in progress is shortened at once
  EXPECT_NEAR(site_.UpTime(), 80, 1e-4);
  EXPECT_NEAR(site_.RemainUpgradeTime(), 50, 1e-3);

  site_.SetCurrentLv(0);
  site_.SetBeginBuildTime(Platform::Now());
  clock_.Advance(45);
  EXPECT_EQ(site_.RemainTime(), 0);  // 50 x 0.8 = 40 seconds, so over
  // No run ever started: the start is 1899-12-30, long ago.
  BuildingTData fresh = site_;
  fresh.ID = "新场地";
  EXPECT_EQ(fresh.RemainTime(), 0);
}

// Saved starts are local wall-clock dates: a clock set back (or a daylight-saving change) puts
// a start in the future, which must neither stretch the job nor overfill its bar.
TEST_F(BuildingRecord, RemainingTimeStaysWithinTheDurationWhenTheClockGoesBack) {
  site_.SetCurrentLv(1);
  site_.SetBeginUpGradeTime(Platform::Now());
  clock_.Advance(-3600);
  EXPECT_NEAR(site_.RemainUpgradeTime(), site_.UpTime(), 1e-3);
  clock_.Advance(3600 + 20);
  EXPECT_NEAR(site_.RemainUpgradeTime(), site_.UpTime() - 20, 1e-3);
}

TEST_F(BuildingRecord, ListsReadPastTheirEndLogInsteadOfCrashing) {
  site_.SetCurrentLv(3);
  EXPECT_EQ(site_.UpFee(), 0);
  EXPECT_FLOAT_EQ(site_.UpTime(), 0);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "试验场的UpPrice没有第3项"));
  site_.BaseValue = {0, 0, 5};
  EXPECT_EQ(site_.VisitorSpeed(), 0);
  EXPECT_EQ(site_.profit(), 0);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "试验场的工作时间不是正数"));
}

}  // namespace
}  // namespace Oxbeam
