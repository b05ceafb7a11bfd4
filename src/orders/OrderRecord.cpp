// Order records as saved text, and the order reward rule.
#include "orders/OrderRecord.h"

#include <sstream>
#include <vector>

#include "core/GameDataManager.h"
#include "data/DataManager.h"
#include "data/TableMath.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Oxbeam {
namespace {

// Turns an order into one "#"-separated text and back, and prices it. Load hands a slot's text to
// Parse, which splits it and checks the numbers before it builds a record; Text and Save go the
// other way, so both directions must agree on the field order. Price draws two random factors for
// BaseReward and ExtraReward and changes only the record in memory, so the caller has to Save it
// to keep the result.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(text);
  while (std::getline(in, field, '#')) fields.push_back(field);
  return fields;
}

// Accepts only text that stoi reads to its end: "12" gives 12, but "12a" stops after two
// characters and gives none. Empty or too large numbers make stoi throw, which also ends as none.
std::optional<int> Whole(const std::string& text) {
  try {
    std::size_t used = 0;
    int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::string OrderRecord::Key(int slot) {
  return "订单信息数据串" + std::to_string(slot);
}

std::optional<OrderRecord> OrderRecord::Load(int slot) {
  std::string text = GameDataManager::Instance()->GetString(Key(slot), "");
  if (text.empty()) return std::nullopt;
  std::optional<OrderRecord> record = Parse(text);
  if (!record) keel::Log::Warning("订单记录<color=red>" + Key(slot) + "</color>不完整:" + text);
  return record;
}

std::optional<OrderRecord> OrderRecord::Parse(const std::string& text) {
  std::vector<std::string> f = Split(text);
  if (f.size() < 7) return std::nullopt;
  std::optional<int> base = Whole(f[3]), extra = Whole(f[4]), count = Whole(f[6]);
  if (!base || !extra || !count || (f[5] != "true" && f[5] != "false")) return std::nullopt;
  return OrderRecord{f[0], f[1], f[2], *base, *extra, f[5] == "true", *count};
}

std::string OrderRecord::Text() const {
  return shipID + "#" + shipName + "#" + icon + "#" + std::to_string(baseReward) + "#" +
         std::to_string(extraReward) + "#" + (accepted ? "true" : "false") + "#" +
         std::to_string(shipCount);
}

void OrderRecord::Save(int slot) const {
  GameDataManager::Instance()->SetString(Key(slot), Text());
}

int OrderRecord::BaseReward(float levelFactor, float baseFactor, int dockIncome, int level,
                            int count) {
  // Levels start at 0, hence the + 1: level 1, income 50 and 3 ships give 2 * 50 * 3 = 300, which
  // the two factors then scale.
  int product = (level + 1) * dockIncome * count;
  return ClampToInt(levelFactor * (baseFactor * static_cast<float>(product)));
}

int OrderRecord::ExtraReward(float extraFactor, int baseReward) {
  return ClampToInt(extraFactor * static_cast<float>(baseReward));
}

void OrderRecord::Price(const ShipInfoData& ship, keel::Random& random) {
  float baseFactor = random.Range(ListAt(ship.BaseIncomeNum, 0, ship.ID, "BaseIncomeNum"),
                                  ListAt(ship.BaseIncomeNum, 1, ship.ID, "BaseIncomeNum"));
  float extraFactor = random.Range(ListAt(ship.ExtraIncomeNum, 0, ship.ID, "ExtraIncomeNum"),
                                   ListAt(ship.ExtraIncomeNum, 1, ship.ID, "ExtraIncomeNum"));
  const BuildingTData* dock = DataManager::Instance()->GetBuildingTData(BuildingTID::船坞);
  // Without a dock the income is 0, and so are both rewards.
  int income = dock ? ClampToInt(dock->Income()) : 0;
  baseReward =
      BaseReward(ship.ShipIncomeyUpValue(), baseFactor, income, ship.CurrentLv(), shipCount);
  // A share of the base reward just computed, so the base has to come first.
  extraReward = ExtraReward(extraFactor, baseReward);
}

}  // namespace Oxbeam
