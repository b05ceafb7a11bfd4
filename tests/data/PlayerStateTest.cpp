// The player's wallet, experience and timers: defaults, the money limit, one level per call,
// income per minute, and remaining seconds of end times.
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class PlayerState : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    data_ = GameEntry::Data();
    GameEntry::Event()->Register(EventID::RefreshDataUI, this,
                                 [this](int, const EventParams&) { ++dataRefreshes_; });
    GameEntry::Event()->Register(EventID::RefreshMoney, this,
                                 [this](int, const EventParams&) { ++moneyRefreshes_; });
    GameEntry::Event()->Register(EventID::lvup, this,
                                 [this](int, const EventParams&) { ++levelUps_; });
  }
  void TearDown() override {
    if (session_->Running()) {
      GameEntry::Event()->UnRegister(EventID::RefreshDataUI, this);
      GameEntry::Event()->UnRegister(EventID::RefreshMoney, this);
      GameEntry::Event()->UnRegister(EventID::lvup, this);
    }
    GameFixture::TearDown();
  }
  DataManager* data_ = nullptr;
  int dataRefreshes_ = 0;
  int moneyRefreshes_ = 0;
  int levelUps_ = 0;
};

TEST_F(PlayerState, NewPlayerDefaults) {
  EXPECT_EQ(data_->Money(), 137);
  EXPECT_EQ(data_->Diamond(), 0);
  EXPECT_EQ(data_->MoneyLimit(), 10000);
  EXPECT_EQ(data_->UserLv(), 1);
  EXPECT_EQ(data_->EmpiricalValue(), 0);
  EXPECT_EQ(data_->bs(), 1);
  EXPECT_EQ(data_->buildingNum(), 1);
  EXPECT_EQ(data_->buildingID(), "");
  EXPECT_EQ(data_->StudyingNum(), 1);
  EXPECT_EQ(data_->BuildLV(), 1);
  EXPECT_FLOAT_EQ(data_->TimeHalfNum(), 1);
  EXPECT_FALSE(data_->IsFullMoney());
  EXPECT_EQ(data_->cpAD_cd(), 0);
  EXPECT_EQ(data_->timeHalf_cd(), 0);
}

TEST_F(PlayerState, AddMoneyStopsAtTheLimit) {
  struct Case {
    double before;
    double add;
    bool canBreak;
    double after;
  };
  const Case cases[] = {
      {9800, 500, false, 10000},    // capped to the limit
      {10000, 500, false, 10000},   // at the limit nothing is added
      {10200, 500, false, 10200},   // over the limit (paid beyond it earlier) stays put
      {500, -100, false, 400},      // the cap only works upwards
      {10200, -100, false, 10200},  // ... and a player over the limit is left alone
      {9800, 500, true, 10300},     // breaking the limit
      {9999.5, 0.25, false, 9999.75},
  };
  for (const Case& c : cases) {
    data_->SetMoney(c.before);
    data_->AddMoney(c.add, false, c.canBreak);
    EXPECT_DOUBLE_EQ(data_->Money(), c.after) << c.before << " + " << c.add;
  }
  EXPECT_EQ(dataRefreshes_, 0);
  data_->SetMoney(0);
  data_->AddMoney(5, true);
  EXPECT_EQ(dataRefreshes_, 1);
  EXPECT_EQ(moneyRefreshes_, 0);  // callers that want the bars redrawn say so themselves
  EXPECT_EQ(GameEntry::GameData()->GetString("Money"), "5");
}

TEST_F(PlayerState, UnlimitedPaymentsAndSpending) {
  data_->SetMoney(9800);
  data_->addMoneyUP(500);
  EXPECT_EQ(data_->Money(), 10300);
  EXPECT_TRUE(data_->IsFullMoney());
  EXPECT_EQ(dataRefreshes_, 0);
  data_->UseMoney(10400);  // unchecked: the caller checks first
  EXPECT_EQ(data_->Money(), -100);
  EXPECT_EQ(dataRefreshes_, 1);
  data_->AddDiamond(30);
  data_->UseDiamond(12);
  EXPECT_EQ(data_->Diamond(), 18);
  EXPECT_EQ(GameEntry::GameData()->GetString("Diamond"), "18");
  EXPECT_EQ(dataRefreshes_, 3);
  EXPECT_EQ(moneyRefreshes_, 0);
}

TEST_F(PlayerState, AddEmpiricalGainsOneLevelPerCall) {
  const int need1 = data_->GetLvInfoData(LvInfoID::等级1)->EmpiricalValue;
  const int need2 = data_->GetLvInfoData(LvInfoID::等级2)->EmpiricalValue;
  data_->AddEmpirical(need1 - 1);
  EXPECT_EQ(data_->UserLv(), 1);
  EXPECT_EQ(levelUps_, 0);
  data_->AddEmpirical(11);
  EXPECT_EQ(data_->UserLv(), 2);
  EXPECT_EQ(data_->EmpiricalValue(), 10);
  EXPECT_EQ(levelUps_, 1);
  EXPECT_EQ(data_->PlayUpTx, 1);
  EXPECT_TRUE(data_->istjBtnshowRedtip());

  // Far more than two levels' worth still gives one level; the rest waits for the next call.
  data_->AddEmpirical(need2 * 5);
  EXPECT_EQ(data_->UserLv(), 3);
  EXPECT_EQ(data_->EmpiricalValue(), 10 + need2 * 5 - need2);
  data_->AddEmpirical(0);
  EXPECT_EQ(data_->UserLv(), 4);
  EXPECT_EQ(levelUps_, 3);
}

TEST_F(PlayerState, TopLevelCollectsExperienceWithoutLevelling) {
  const int top = static_cast<int>(data_->GetAllLvInfoData().size());
  data_->SetUserLv(top);
  keel::Log::Clear();
  for (int i = 0; i < 3; ++i) data_->AddEmpirical(100000);
  EXPECT_EQ(data_->UserLv(), top);
  EXPECT_EQ(data_->EmpiricalValue(), 300000);
  EXPECT_EQ(levelUps_, 0);
  for (const keel::LogLine& line : keel::Log::Lines())
    EXPECT_NE(line.level, keel::LogLevel::Warning);
  // A saved level the table does not know: the lookup warns, nothing else happens.
  data_->SetUserLv(top + 1);
  keel::Log::Clear();
  data_->AddEmpirical(5);
  EXPECT_EQ(data_->UserLv(), top + 1);
  EXPECT_TRUE(keel::Log::Contains(
      keel::LogLevel::Warning,
      "找不到ID为<color=red>等级" + std::to_string(top + 1) + "</color>的LvInfoData数据"));
  // The level below the top still levels up into it.
  data_->SetUserLv(top - 1);
  data_->SetEmpiricalValue(0);
  data_->AddEmpirical(data_->GetLvInfoData("等级" + std::to_string(top - 1))->EmpiricalValue);
  EXPECT_EQ(data_->UserLv(), top);
}

TEST_F(PlayerState, MinuteGainsSumsBuiltSitesButTheVault) {
  EXPECT_EQ(data_->MinuteGains(), 0);  // nothing built yet; the vault stands from the start
  BuildingTData* wood = data_->GetBuildingTData(BuildingTID::木材采集区);
  BuildingTData* sorting = data_->GetBuildingTData(BuildingTID::木材分拣);
  BuildingTData* vault = data_->GetBuildingTData(BuildingTID::金库);
  wood->SetCurrentLv(1);
  sorting->SetCurrentLv(2);
  vault->BaseValue = {1, 0, 50};  // give the vault an income, which must still not count
  ASSERT_GT(vault->profit(), 0);
  ASSERT_GT(wood->profit(), 0);
  ASSERT_GT(sorting->profit(), 0);
  const double both = wood->profit() + sorting->profit();
  EXPECT_EQ(data_->MinuteGains(), both);
  data_->Setbs(2);
  EXPECT_EQ(data_->MinuteGains(), 2 * both);
  // Read afresh every time: a bonus bought a moment ago counts at once.
  data_->Setbs(1);
  wood->SetAddUnitPriceValue(100);
  EXPECT_GT(data_->MinuteGains(), both);
}

TEST_F(PlayerState, EndTimesGiveRemainingSeconds) {
  const double now = Platform::Now();
  data_->SetcpAD_time(Clock::AddSeconds(now, -30));
  data_->SettimeHalf_endtime(Clock::AddSeconds(now, 90));
  data_->SetDoubleRewardEndTime(Clock::AddSeconds(now, -30));
  EXPECT_EQ(data_->cpAD_cd(), 0);
  EXPECT_NEAR(data_->timeHalf_cd(), 90, 1e-3);
  EXPECT_NEAR(data_->RemainDoubleMTime(), -30, 1e-3);
  clock_.Advance(100);
  EXPECT_EQ(data_->timeHalf_cd(), 0);
  EXPECT_NEAR(data_->RemainDoubleMTime(), -130, 1e-3);
}

TEST_F(PlayerState, ValuesSurviveARestart) {
  data_->SetMoney(4321.5);
  data_->AddDiamond(7);
  data_->SetbuildingNum(0);
  data_->SetbuildingID("木材采集区");
  data_->SetStudyID("木材采集区Ⅰ");
  data_->SetisBeginOrder(true);
  data_->SetShipNumNeed(3);
  data_->SetTimeHalfNum(0.5f);
  GameEntry::Event()->UnRegister(EventID::RefreshDataUI, this);
  GameEntry::Event()->UnRegister(EventID::RefreshMoney, this);
  GameEntry::Event()->UnRegister(EventID::lvup, this);
  Quit();
  Launch();
  DataManager* data = GameEntry::Data();
  EXPECT_EQ(data->Money(), 4321.5);
  EXPECT_EQ(data->Diamond(), 7);
  EXPECT_EQ(data->buildingNum(), 0);
  EXPECT_EQ(data->buildingID(), "木材采集区");
  EXPECT_EQ(data->StudyID(), "木材采集区Ⅰ");
  EXPECT_TRUE(data->isBeginOrder());
  EXPECT_EQ(data->ShipNumNeed(), 3);
  EXPECT_FLOAT_EQ(data->TimeHalfNum(), 0.5f);
  EXPECT_EQ(data->PlayUpTx, 0);  // not saved
}

}  // namespace
}  // namespace Oxbeam
