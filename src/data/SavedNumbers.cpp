// The range table of the saved numbers, and the one repair every out-of-range value gets.
#include "data/SavedNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameDataManager.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "engine/Log.h"

namespace Oxbeam {
namespace {

// Builds a list of allowed ranges from the loaded tables, then repairs stored values against it
// one at a time. Ranges takes limits such as level counts and the last task stage from the data
// manager, so the tables have to be loaded first. BringIntoRange works on one entry: it reads the
// stored value in whatever form it has, clamps it and, if anything differs, logs a warning and
// writes it back in the entry's kind. The two helpers at the top only word those warnings.
std::string Shown(double value, SavedNumbers::Kind kind) {
  if (kind != SavedNumbers::Kind::Float) return GameDataManager::FormatDouble(value);
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

const char* KindName(SavedNumbers::Kind kind) {
  switch (kind) {
    case SavedNumbers::Kind::Int:
      return "整数";
    case SavedNumbers::Kind::Float:
      return "小数";
    case SavedNumbers::Kind::Double:
      return "数字文本";
  }
  return "";
}

}  // namespace

std::vector<SavedNumbers::Range> SavedNumbers::Ranges(DataManager& data) {
  using K = Kind;
  using D = DataManager::Saved;
  using B = BuildingTData::Saved;
  std::vector<Range> ranges;
  auto add = [&](std::string key, Kind kind, double lo, double hi) {
    ranges.push_back({std::move(key), kind, lo, hi});
  };
  // Takes the key text from the data manager's own handle, so the key is not spelled a second time
  // here.
  auto player = [&](D value, Kind kind, double lo, double hi) {
    add(data.Key(value).Name(), kind, lo, hi);
  };
  // The wallet and the player's counters.
  double leastLimit = 10000;
  // The lowest money limit accepted is the smaller of 10000 and the vault's smallest capacity:
  // capacities of 5000 and 20000 give 5000. Without a vault row it stays 10000.
  if (const BuildingTData* vault = data.GetBuildingTData(BuildingTID::金库))
    for (float capacity : vault->Capacity) leastLimit = std::min(leastLimit, double{capacity});
  player(D::Money, K::Double, 0, kMostMoney);
  player(D::Diamond, K::Double, 0, kMostMoney);
  player(D::MoneyLimit, K::Double, std::max(1.0, leastLimit), kMostMoney);
  player(D::bs, K::Int, 1, 2);
  player(D::buildingNum, K::Int, 0, 1);
  player(D::StudyingNum, K::Int, 0, 1);
  player(D::BuildLV, K::Int, 1, 1 + static_cast<double>(data.GetAllBuildingTData().size()));
  // An empty table would put the upper bound at 0, below the lower bound of 1, and std::clamp
  // needs lo not above hi; hence the max with 1.
  player(D::UserLv, K::Int, 1, std::max<double>(1, data.GetAllLvInfoData().size()));
  player(D::EmpiricalValue, K::Int, 0, kMostInt);
  player(D::offTime, K::Double, -1e12, 1e12);  // a clock set back measures a negative time away
  player(D::ShipFinishNum, K::Int, 0, 1e6);
  player(D::ShipNumNeed, K::Int, 0, 1e6);
  player(D::OrderNum, K::Int, 0, 2);
  player(D::FinishTaskNum, K::Int, 0, kMostInt);
  player(D::TimeHalfNum, K::Float, 0.5, 1);
  int lastStage = 0;
  for (const TaskData& task : data.GetAllTaskData()) lastStage = std::max(lastStage, task.StateID);
  // One stage past the last is still in range: with a last stage of 8, a saved 9 stays. Without
  // task rows no range is added and the saved stage is left alone.
  if (lastStage > 0) add(UserData::TaskStage, K::Int, 1, lastStage + 1);
  // Daily and online rewards, the guide's completion.
  add(UserData::CurDay, K::Int, 1, std::max<double>(1, data.GetAllDailyRewardData().size()));
  add(UserData::DayLoop, K::Int, 0, kMostInt);
  add(UserData::CurOnline, K::Int, 1, std::max<double>(1, data.GetAllOnlineRewardData().size()));
  add(UserData::OnlineLoop, K::Int, 0, kMostInt);
  add(UserData::OnlineTimes, K::Int, 0, 86400);
  add(std::string(UserData::GuideID) + GuideName(GuideID::新手引导), K::Int, 0, 1);
  // Each site: its level and what its items, staff and research added.
  for (BuildingTData& site : data.GetAllBuildingTData()) {
    auto own = [&](B value, Kind kind, double lo, double hi) {
      add(site.Key(value).Name(), kind, lo, hi);
    };
    own(B::Lv, K::Int, 0, site.MaxLv());
    own(B::AddUnitPrice, K::Int, 0, 1e6);
    own(B::Efficiency, K::Int, 0, 95);  // 100 % would leave no work time at all
    own(B::StaffTime, K::Float, 0.05, 1);
    own(B::StaffEfficiency, K::Float, 0.05, 1);
    own(B::StudyAddPrice, K::Float, 1, 1000);
    own(B::StaffAddPrice, K::Float, 1, 1000);
    own(B::CarNum, K::Int, 0, 100);
    own(B::StaffNum, K::Int, 0, 100);
    own(B::CostDown, K::Float, 0.01, 1);
    own(B::RewardNum, K::Int, 0, 1000);
    own(B::PlaceWoodnum, K::Int, 0, 1e7);
  }
  for (ShipInfoData& ship : data.GetAllShipInfoData()) {
    // The top level is the number of DiamondNum entries, so three entries allow 0 to 3.
    add(ship.ID + "lv", K::Int, 0, static_cast<double>(ship.DiamondNum.size()));
    add(ship.ID + "已建造数量", K::Int, 0, 1e7);
  }
  for (ShipbuildItemData& item : data.GetAllShipbuildItemData())
    add(item.ID + "lv", K::Int, 0, item.maxlv());
  for (ShipStaffData& staff : data.GetAllShipStaffData())
    add(staff.ID + "lv", K::Int, 0, staff.MaxLV());
  // The dock cannot have more parts placed than its ship has.
  if (BuildingTData* dock = data.GetBuildingData(ToString(BuildingTID::船坞)))
    for (ShipInfoData& ship : data.GetAllShipInfoData())
      if (ship.ID == dock->ShipID())
        add(dock->Key(B::ShipPartNum).Name(), K::Int, 0, ship.PartNum());
  // The bounds are a snapshot: the dock's depends on the ship it holds now, so the list must be
  // built again once that ship or a table changes.
  return ranges;
}

bool SavedNumbers::BringIntoRange(keel::Store& store, const Range& range) {
  const keel::Store::Value* value = store.Find(range.key);
  if (!value) return false;
  double number = 0;
  bool rightKind = false;
  if (const auto* i = std::get_if<std::int32_t>(value)) {
    number = *i;
    rightKind = range.kind == Kind::Int;
  } else if (const auto* f = std::get_if<float>(value)) {
    number = *f;
    rightKind = range.kind == Kind::Float;
  } else {
    const std::string& text = std::get<std::string>(*value);
    if (!keel::Store::ParseNumber(text, &number)) {
      keel::Log::Warning("存档修正:" + range.key + "为\"" + text + "\",不是数字,按默认值读取");
      store.DeleteKey(range.key);
      return true;
    }
    rightKind = range.kind == Kind::Double;
  }
  // Clamping comes before truncation, so a huge number is cut down before the cast to 32 bits. In
  // a range of 0 to 5, 7.9 becomes 5 and 2.7 becomes 2.
  double fixed = std::clamp(number, range.lo, range.hi);
  if (range.kind == Kind::Int) fixed = std::trunc(fixed);
  // Value and stored form must both match: the text "3" under an Int key is in range, yet is
  // rewritten as the integer 3.
  if (rightKind && fixed == number) return false;
  // A dropped fraction is reported like an out-of-range value; the other message is for a number
  // that keeps its value and changes only its kind.
  if (fixed != std::clamp(number, range.lo, range.hi) || number < range.lo || number > range.hi)
    keel::Log::Warning("存档修正:" + range.key + "为" + Shown(number, range.kind) + ",超出" +
                       Shown(range.lo, range.kind) + "到" + Shown(range.hi, range.kind) + ",改为" +
                       Shown(fixed, range.kind));
  else
    keel::Log::Warning("存档修正:" + range.key + "为" + Shown(number, range.kind) + ",应为" +
                       KindName(range.kind) + ",改为" + Shown(fixed, range.kind));
  switch (range.kind) {
    case Kind::Int:
      store.SetInt(range.key, static_cast<std::int32_t>(fixed));
      break;
    case Kind::Float:
      store.SetFloat(range.key, static_cast<float>(fixed));
      break;
    case Kind::Double:
      // Double values are kept as text, so the store receives the formatted text along with the
      // number.
      store.SetNumberText(store.Intern(range.key), GameDataManager::FormatDouble(fixed), fixed);
      break;
  }
  return true;
}

}  // namespace Oxbeam
