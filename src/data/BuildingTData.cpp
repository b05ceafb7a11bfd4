// Saved state of a site and the values derived from it, with the float and double steps the
// prices and incomes are made whole from.
#include "data/BuildingTData.h"

#include "core/GameDataManager.h"
#include "data/TableMath.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
GameDataManager& Store() {
  return *GameDataManager::Instance();
}
}  // namespace

int BuildingTData::CurrentLv() const {
  return Store().GetInt(ID + "lv", Level);
}
void BuildingTData::SetCurrentLv(int value) {
  Store().SetInt(ID + "lv", value);
}
bool BuildingTData::building() const {
  return Store().GetBool(ID + "building", false);
}
void BuildingTData::Setbuilding(bool value) {
  Store().SetBool(ID + "building", value);
}
bool BuildingTData::buildFinish() const {
  return Store().GetBool(ID + "buildFinish", false);
}
void BuildingTData::SetbuildFinish(bool value) {
  Store().SetBool(ID + "buildFinish", value);
}
double BuildingTData::BeginBuildTime() const {
  return Store().GetDate(ID + "BeginBuildTime", 0);
}
void BuildingTData::SetBeginBuildTime(double date) {
  Store().SetDouble(ID + "BeginBuildTime", date);
}
bool BuildingTData::Upgradeing() const {
  return Store().GetBool(ID + "Upgradeing", false);
}
void BuildingTData::SetUpgradeing(bool value) {
  Store().SetBool(ID + "Upgradeing", value);
}
bool BuildingTData::UpgradCan() const {
  return Store().GetBool(ID + "是否可升级", false);
}
void BuildingTData::SetUpgradCan(bool value) {
  Store().SetBool(ID + "是否可升级", value);
}
double BuildingTData::BeginUpGradeTime() const {
  return Store().GetDate(ID + "BeginUpGradeTime", 0);
}
void BuildingTData::SetBeginUpGradeTime(double date) {
  Store().SetDouble(ID + "BeginUpGradeTime", date);
}
int BuildingTData::AddUnitPriceValue() const {
  return Store().GetInt(ID + "增加单价的百分比数值", 0);
}
void BuildingTData::SetAddUnitPriceValue(int percent) {
  Store().SetInt(ID + "增加单价的百分比数值", percent);
}
int BuildingTData::EfficiencyValue() const {
  return Store().GetInt(ID + "效率提升的百分比数值", 0);
}
void BuildingTData::SetEfficiencyValue(int percent) {
  Store().SetInt(ID + "效率提升的百分比数值", percent);
}
float BuildingTData::StaffTimeValue() const {
  return Store().GetFloat(ID + "员工减少升级的时间", 1);
}
void BuildingTData::SetStaffTimeValue(float percent) {
  Store().SetFloat(ID + "员工减少升级的时间", percent / -100.0f + 1.0f);
}
float BuildingTData::StaffEfficiencyValue() const {
  return Store().GetFloat(ID + "员工效率提升的百分比数值", 1);
}
void BuildingTData::SetStaffEfficiencyValue(float percent) {
  Store().SetFloat(ID + "员工效率提升的百分比数值", percent / -100.0f + 1.0f);
}
float BuildingTData::StudyAddPriceValue() const {
  return Store().GetFloat(ID + "研究加成增加单价的百分比数值", 1);
}
void BuildingTData::SetStudyAddPriceValue(float percent) {
  Store().SetFloat(ID + "研究加成增加单价的百分比数值", percent / 100.0f + 1.0f);
}
float BuildingTData::StaffAddPriceValue() const {
  return Store().GetFloat(ID + "员工加成增加单价的百分比数值", 1);
}
void BuildingTData::SetStaffAddPriceValue(float percent) {
  Store().SetFloat(ID + "员工加成增加单价的百分比数值", percent / 100.0f + 1.0f);
}
int BuildingTData::CarNum() const {
  return Store().GetInt(ID + "车辆数量", 1);
}
void BuildingTData::SetCarNum(int value) {
  Store().SetInt(ID + "车辆数量", value);
}
int BuildingTData::StaffNum() const {
  // Read quietly: the vault and the sites without workers list fewer base values.
  int base = BaseValue.size() > 1 ? BaseValue[1] : 0;
  return Store().GetInt(ID + "员工人数", base);
}
void BuildingTData::SetStaffNum(int value) {
  Store().SetInt(ID + "员工人数", value);
}
float BuildingTData::CostDown() const {
  return Store().GetFloat(ID + "成本降低", 1);
}
void BuildingTData::SetCostDown(float factor) {
  Store().SetFloat(ID + "成本降低", factor);
}
int BuildingTData::GetrewardNum() const {
  return Store().GetInt(ID + "领取奖励的次数", 0);
}
void BuildingTData::SetGetrewardNum(int value) {
  Store().SetInt(ID + "领取奖励的次数", value);
}
std::string BuildingTData::ShipID() const {
  return Store().GetString(ID + "船ID", "");
}
void BuildingTData::SetShipID(const std::string& value) {
  Store().SetString(ID + "船ID", value);
}
bool BuildingTData::isBuildShip() const {
  return Store().GetBool(ID + "是否在造船期间", false);
}
void BuildingTData::SetisBuildShip(bool value) {
  Store().SetBool(ID + "是否在造船期间", value);
}
int BuildingTData::ShipPartNum() const {
  return Store().GetInt(ID + "船已打造的零件数量", 0);
}
void BuildingTData::SetShipPartNum(int value) {
  Store().SetInt(ID + "船已打造的零件数量", value);
}
int BuildingTData::PlaceWoodnum() const {
  return Store().GetInt(ID + "材料成品数量", 0);
}
void BuildingTData::SetPlaceWoodnum(int value) {
  Store().SetInt(ID + "材料成品数量", value);
}

float BuildingTData::UpTime() const {
  return ListAt(WaitTime, CurrentLv(), ID, "WaitTime") * StaffTimeValue();
}

double BuildingTData::RemainTime() const {
  return UpTime() - Clock::SecondsBetween(BeginBuildTime(), Platform::Now());
}

double BuildingTData::RemainUpgradeTime() const {
  return UpTime() - Clock::SecondsBetween(BeginUpGradeTime(), Platform::Now());
}

int BuildingTData::UpFee() const {
  // A single-precision product: 135 x 0.9 comes out as exactly 121.5 and rounds to 122.
  float fee = ListAt(UpPrice, CurrentLv(), ID, "UpPrice") * CostDown();
  return ClampToInt(RoundHalfEven(fee));
}

float BuildingTData::Time() const {
  float base = static_cast<float>(ListAt(BaseValue, 0, ID, "BaseValue"));
  float efficiency = static_cast<float>(EfficiencyValue()) / -100.0f + 1.0f;
  return StaffEfficiencyValue() * (efficiency * base);
}

int BuildingTData::VisitorSpeed() const {
  float time = Time();
  if (!(time > 0)) {
    keel::Log::Error(ID + "的工作时间不是正数");
    return 0;
  }
  return ClampToInt(60.0f / time);
}

float BuildingTData::Income() const {
  float base = static_cast<float>(ListAt(BaseValue, 2, ID, "BaseValue"));
  float unit = static_cast<float>(AddUnitPriceValue()) / 100.0f + 1.0f;
  float r = StaffAddPriceValue() * (StudyAddPriceValue() * (unit * base));
  return static_cast<float>(RoundHalfEven(static_cast<double>(r)));
}

int BuildingTData::profit() const {
  return ClampToInt(static_cast<float>(VisitorSpeed()) * Income());
}

}  // namespace Oxbeam
