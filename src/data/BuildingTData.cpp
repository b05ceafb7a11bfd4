// Saved state of a site and the values derived from it, with the float and double steps the
// prices and incomes are made whole from.
#include "data/BuildingTData.h"

#include "core/GameDataManager.h"
#include "data/TableMath.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
// Keeps a site's progress in the store and works out its durations, prices and income from that
// and the design row. The getters supply a default where nothing has been saved yet, and the
// setters write straight to the store. Bonuses meet only in the derived values: UpTime feeds both
// remaining times, while Time feeds VisitorSpeed, which profit multiplies by Income. Since nothing
// derived is kept, a changed level or bonus shows at the next read.
GameDataManager& Store() {
  return *GameDataManager::Instance();
}

}  // namespace

// The key suffix of every saved value, in the order of Saved.
const keel::StoreKeys<static_cast<std::size_t>(BuildingTData::Saved::Count)>::Suffixes
    BuildingTData::kSuffixes = {
        "lv",                            // Lv
        "building",                      // Building
        "buildFinish",                   // BuildFinish
        "BeginBuildTime",                // BeginBuildTime
        "Upgradeing",                    // Upgradeing
        "是否可升级",                    // UpgradCan
        "BeginUpGradeTime",              // BeginUpGradeTime
        "增加单价的百分比数值",          // AddUnitPrice
        "效率提升的百分比数值",          // Efficiency
        "员工减少升级的时间",            // StaffTime
        "员工效率提升的百分比数值",      // StaffEfficiency
        "研究加成增加单价的百分比数值",  // StudyAddPrice
        "员工加成增加单价的百分比数值",  // StaffAddPrice
        "车辆数量",                      // CarNum
        "员工人数",                      // StaffNum
        "成本降低",                      // CostDown
        "领取奖励的次数",                // RewardNum
        "船ID",                          // ShipID
        "是否在造船期间",                // IsBuildShip
        "船已打造的零件数量",            // ShipPartNum
        "材料成品数量",                  // PlaceWoodnum
};

int BuildingTData::CurrentLv() const {
  // The design level counts only until a level is saved; after that a changed table no longer
  // moves the site.
  return Store().GetInt(Key(Saved::Lv), Level);
}
void BuildingTData::SetCurrentLv(int value) {
  Store().SetInt(Key(Saved::Lv), value);
}
// The building, finished and upgrade flags are separate keys. Setting one leaves the others as
// they were, so a caller that changes the site's phase has to write each flag concerned.
bool BuildingTData::building() const {
  return Store().GetBool(Key(Saved::Building), false);
}
void BuildingTData::Setbuilding(bool value) {
  Store().SetBool(Key(Saved::Building), value);
}
bool BuildingTData::buildFinish() const {
  return Store().GetBool(Key(Saved::BuildFinish), false);
}
void BuildingTData::SetbuildFinish(bool value) {
  Store().SetBool(Key(Saved::BuildFinish), value);
}
double BuildingTData::BeginBuildTime() const {
  return Store().GetDate(Key(Saved::BeginBuildTime), 0);
}
void BuildingTData::SetBeginBuildTime(double date) {
  Store().SetDouble(Key(Saved::BeginBuildTime), date);
}
bool BuildingTData::Upgradeing() const {
  return Store().GetBool(Key(Saved::Upgradeing), false);
}
void BuildingTData::SetUpgradeing(bool value) {
  Store().SetBool(Key(Saved::Upgradeing), value);
}
bool BuildingTData::UpgradCan() const {
  return Store().GetBool(Key(Saved::UpgradCan), false);
}
void BuildingTData::SetUpgradCan(bool value) {
  Store().SetBool(Key(Saved::UpgradCan), value);
}
double BuildingTData::BeginUpGradeTime() const {
  return Store().GetDate(Key(Saved::BeginUpGradeTime), 0);
}
void BuildingTData::SetBeginUpGradeTime(double date) {
  Store().SetDouble(Key(Saved::BeginUpGradeTime), date);
}
// Kept as a plain percentage, unlike the study and staff bonuses, and turned into a factor only in
// Income. The default 0 therefore means no bonus, where the factors use 1.
int BuildingTData::AddUnitPriceValue() const {
  return Store().GetInt(Key(Saved::AddUnitPrice), 0);
}
void BuildingTData::SetAddUnitPriceValue(int percent) {
  Store().SetInt(Key(Saved::AddUnitPrice), percent);
}
// Also a plain percentage; Time turns it into a factor, so 20 shortens the cycle to 0.8 of its
// length.
int BuildingTData::EfficiencyValue() const {
  return Store().GetInt(Key(Saved::Efficiency), 0);
}
void BuildingTData::SetEfficiencyValue(int percent) {
  Store().SetInt(Key(Saved::Efficiency), percent);
}
float BuildingTData::StaffTimeValue() const {
  return Store().GetFloat(Key(Saved::StaffTime), 1);
}
void BuildingTData::SetStaffTimeValue(float percent) {
  // A percentage of 25 is stored as 0.75. It has to stay at or below 100, or the durations built
  // on it turn negative.
  Store().SetFloat(Key(Saved::StaffTime), percent / -100.0f + 1.0f);
}
float BuildingTData::StaffEfficiencyValue() const {
  return Store().GetFloat(Key(Saved::StaffEfficiency), 1);
}
void BuildingTData::SetStaffEfficiencyValue(float percent) {
  // Should stay below 100, because a factor of 0 leaves a cycle time that VisitorSpeed rejects.
  Store().SetFloat(Key(Saved::StaffEfficiency), percent / -100.0f + 1.0f);
}
float BuildingTData::StudyAddPriceValue() const {
  return Store().GetFloat(Key(Saved::StudyAddPrice), 1);
}
void BuildingTData::SetStudyAddPriceValue(float percent) {
  // A percentage of 50 is stored as 1.5. Reading the value back gives the factor, so it must not
  // be passed to the setter again.
  Store().SetFloat(Key(Saved::StudyAddPrice), percent / 100.0f + 1.0f);
}
float BuildingTData::StaffAddPriceValue() const {
  return Store().GetFloat(Key(Saved::StaffAddPrice), 1);
}
void BuildingTData::SetStaffAddPriceValue(float percent) {
  // Has its own key beside the research bonus, so either can be replaced without disturbing the
  // other; Income multiplies the two.
  Store().SetFloat(Key(Saved::StaffAddPrice), percent / 100.0f + 1.0f);
}
int BuildingTData::CarNum() const {
  return Store().GetInt(Key(Saved::CarNum), 1);
}
void BuildingTData::SetCarNum(int value) {
  Store().SetInt(Key(Saved::CarNum), value);
}
int BuildingTData::StaffNum() const {
  // Read quietly: the vault and the sites without workers list fewer base values.
  int base = BaseValue.size() > 1 ? BaseValue[1] : 0;
  // The base count is only the default, so once a number is saved the design row no longer affects
  // it.
  return Store().GetInt(Key(Saved::StaffNum), base);
}
void BuildingTData::SetStaffNum(int value) {
  Store().SetInt(Key(Saved::StaffNum), value);
}
float BuildingTData::CostDown() const {
  return Store().GetFloat(Key(Saved::CostDown), 1);
}
void BuildingTData::SetCostDown(float factor) {
  // Takes the factor itself, not a percentage: 0.9 takes a tenth off the price.
  Store().SetFloat(Key(Saved::CostDown), factor);
}
int BuildingTData::GetrewardNum() const {
  return Store().GetInt(Key(Saved::RewardNum), 0);
}
void BuildingTData::SetGetrewardNum(int value) {
  Store().SetInt(Key(Saved::RewardNum), value);
}
std::string BuildingTData::ShipID() const {
  return Store().GetString(Key(Saved::ShipID), "");
}
void BuildingTData::SetShipID(const std::string& value) {
  Store().SetString(Key(Saved::ShipID), value);
}
bool BuildingTData::isBuildShip() const {
  return Store().GetBool(Key(Saved::IsBuildShip), false);
}
void BuildingTData::SetisBuildShip(bool value) {
  Store().SetBool(Key(Saved::IsBuildShip), value);
}
int BuildingTData::ShipPartNum() const {
  return Store().GetInt(Key(Saved::ShipPartNum), 0);
}
void BuildingTData::SetShipPartNum(int value) {
  Store().SetInt(Key(Saved::ShipPartNum), value);
}
int BuildingTData::PlaceWoodnum() const {
  return Store().GetInt(Key(Saved::PlaceWoodnum), 0);
}
void BuildingTData::SetPlaceWoodnum(int value) {
  Store().SetInt(Key(Saved::PlaceWoodnum), value);
}

// Level 0 reads the construction time and level 3 the time of leaving level 3. A wait of 600
// seconds with a staff factor of 0.75 gives 450. A staff bonus changed while work is running also
// changes the time still left, because the duration is not fixed at the start.
float BuildingTData::UpTime() const {
  return ListAt(WaitTime, CurrentLv(), ID, "WaitTime") * StaffTimeValue();
}

double BuildingTData::RemainTime() const {
  return RemainingSeconds(UpTime(), BeginBuildTime());
}

// Uses the same duration as RemainTime and differs only in the start date. Both follow CurrentLv,
// so raising the level before the work is over would measure it against the next entry.
double BuildingTData::RemainUpgradeTime() const {
  return RemainingSeconds(UpTime(), BeginUpGradeTime());
}

int BuildingTData::UpFee() const {
  // A single-precision product: 135 x 0.9 comes out as exactly 121.5 and rounds to 122.
  float fee = ListAt(UpPrice, CurrentLv(), ID, "UpPrice") * CostDown();
  return ClampToInt(RoundHalfEven(fee));
}

// The order of the products matters, since regrouping float factors can change the last digit and
// with it the whole number VisitorSpeed derives. A base of 10 with an efficiency of 50 and a staff
// factor of 0.5 gives 0.5 * (0.5 * 10) = 2.5 seconds.
float BuildingTData::Time() const {
  float base = static_cast<float>(ListAt(BaseValue, 0, ID, "BaseValue"));
  float efficiency = static_cast<float>(EfficiencyValue()) / -100.0f + 1.0f;
  return StaffEfficiencyValue() * (efficiency * base);
}

int BuildingTData::VisitorSpeed() const {
  float time = Time();
  // Written as a negated test so that a NaN is caught along with zero and negative times. It also
  // keeps the division below from dividing by zero; the 0 returned makes profit 0 too.
  if (!(time > 0)) {
    keel::Log::Error(ID + "的工作时间不是正数");
    return 0;
  }
  return ClampToInt(60.0f / time);
}

// Applies the unit price bonus first, then research, then staff. A base of 100 with a unit bonus
// of 50, a research factor of 1.5 and no staff bonus gives 150, then 225.
float BuildingTData::Income() const {
  float base = static_cast<float>(ListAt(BaseValue, 2, ID, "BaseValue"));
  float unit = static_cast<float>(AddUnitPriceValue()) / 100.0f + 1.0f;
  float r = StaffAddPriceValue() * (StudyAddPriceValue() * (unit * base));
  // Rounded here, before profit multiplies it, so the income per minute is built from the same
  // whole amount as a single delivery.
  return static_cast<float>(RoundHalfEven(static_cast<double>(r)));
}

// With a cycle of 10 seconds and an income of 225 this gives 6 * 225 = 1350. CarNum and StaffNum
// do not enter, so the figure follows from cycle time and price alone.
int BuildingTData::profit() const {
  return ClampToInt(static_cast<float>(VisitorSpeed()) * Income());
}

}  // namespace Oxbeam
