// Upgrade items: the total level over stages, the price with the site's cost reduction, and
// the task progress that reads them.
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class UpgradeItem : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    data_ = GameEntry::Data();
  }
  ShipbuildItemData& Item(ShipbuildItemID id) { return *data_->GetShipbuildItemData(id); }
  DataManager* data_ = nullptr;
};

TEST_F(UpgradeItem, TotalLvCountsEveryStartedEarlierStageInFull) {
  struct Case {
    int stage1, stage2, stage3;
    int total1, total2, total3;
  };
  // Every unit-price stage of the wood collection area has 10 levels.
  const Case cases[] = {
      {0, 0, 0, 0, 0, 0},
      {7, 0, 0, 7, 10, 10},
      {10, 4, 0, 10, 14, 20},
      {10, 10, 2, 10, 20, 22},
      // A stage that was never started counts nothing, even with a later one at its maximum.
      {0, 10, 4, 0, 10, 14},
  };
  ShipbuildItemData& one = Item(ShipbuildItemID::木材采集区单价1);
  ShipbuildItemData& two = Item(ShipbuildItemID::木材采集区单价2);
  ShipbuildItemData& three = Item(ShipbuildItemID::木材采集区单价3);
  ASSERT_EQ(one.maxlv(), 10);
  ASSERT_EQ(two.maxlv(), 10);
  for (const Case& c : cases) {
    one.SetCurrentLv(c.stage1);
    two.SetCurrentLv(c.stage2);
    three.SetCurrentLv(c.stage3);
    EXPECT_EQ(one.TotalLv(), c.total1) << c.stage1 << "/" << c.stage2 << "/" << c.stage3;
    EXPECT_EQ(two.TotalLv(), c.total2) << c.stage1 << "/" << c.stage2 << "/" << c.stage3;
    EXPECT_EQ(three.TotalLv(), c.total3) << c.stage1 << "/" << c.stage2 << "/" << c.stage3;
  }
}

// Item prices are taken in double precision: 135 x 0.9 (a float factor) stays just below 121.5.
TEST_F(UpgradeItem, UpFeeRoundsTheDoubleProductHalvesToEven) {
  struct Case {
    double price;
    float costDown;
    int fee;
  };
  const Case cases[] = {
      {125, 0.9f, 112}, {135, 0.9f, 121}, {12.5, 1, 12}, {13.5, 1, 14},
      {125, 0.5f, 62},  {135, 0.5f, 68},  {40, 1, 40},   {99.6, 1, 100},
  };
  ShipbuildItemData item = Item(ShipbuildItemID::木材采集区单价1);
  BuildingTData* site = data_->GetBuildingTData(item.BuildingName);
  ASSERT_NE(site, nullptr);
  for (const Case& c : cases) {
    item.Price = {c.price};
    item.SetCurrentLv(0);
    site->SetCostDown(c.costDown);
    EXPECT_EQ(item.UpFee(), c.fee) << c.price << " x " << c.costDown;
  }
}

TEST_F(UpgradeItem, UpFeeReadsThePriceOfTheCurrentLevel) {
  ShipbuildItemData& item = Item(ShipbuildItemID::木材采集区单价1);
  item.SetCurrentLv(2);
  EXPECT_EQ(item.UpFee(), static_cast<int>(item.Price[2]));
  // At the maximum there is no next price: logged, and read as 0 rather than past the list.
  item.SetCurrentLv(item.maxlv());
  EXPECT_EQ(item.UpFee(), 0);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Error, "木材采集区单价1的Price没有第10项"), 1u);
}

TEST_F(UpgradeItem, TaskProgressFollowsSitesAndItems) {
  TaskData* build = data_->GetTaskData(TaskID::task_1);
  TaskData* item = data_->GetTaskData(TaskID::task_2);
  ASSERT_TRUE(build && item);
  ASSERT_EQ(build->Type, 1);
  ASSERT_EQ(item->Type, 3);
  EXPECT_EQ(build->CurCount(), 0);
  EXPECT_FALSE(build->IsReady2Complete());
  data_->GetBuildingTData(build->TargetID)->SetCurrentLv(1);
  EXPECT_TRUE(build->IsReady2Complete());

  // The first unfinished task of stage 1 for the item is task_2 until its count is reached.
  EXPECT_EQ(data_->GetTaskBuildingIetmData(item->TargetID, 1).ID, "task_2");
  data_->GetShipbuildItemData(item->TargetID)->SetCurrentLv(item->NeedCount);
  EXPECT_EQ(item->CurCount(), item->NeedCount);
  EXPECT_TRUE(data_->GetTaskBuildingIetmData(item->TargetID, 1).ID.empty());

  int refreshes = 0;
  GameEntry::Event()->Register(EventID::RefreshTaskUI, this,
                               [&](int, const EventParams&) { ++refreshes; });
  EXPECT_FALSE(item->IsCompleted());
  item->OnTaskComplete();
  EXPECT_TRUE(item->IsCompleted());
  EXPECT_TRUE(GameEntry::GameData()->GetBool("TaskIDtask_2"));
  EXPECT_EQ(refreshes, 1);
  GameEntry::Event()->UnRegister(EventID::RefreshTaskUI, this);
}

}  // namespace
}  // namespace Oxbeam
