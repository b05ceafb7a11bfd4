// One saved ship order: the seven "#"-separated fields under "订单信息数据串" + slot, and its
// reward, priced from the ship type's level and the dock's income.
#pragma once

#include <optional>
#include <string>

namespace keel {
class Random;
}

namespace Oxbeam {

struct ShipInfoData;

struct OrderRecord {
  static constexpr int kSlots = 3;

  std::string shipID;     // field 1
  std::string shipName;   // field 2, a text key
  std::string icon;       // field 3
  int baseReward = 0;     // field 4
  int extraReward = 0;    // field 5
  bool accepted = false;  // field 6, "true" or "false"
  int shipCount = 0;      // field 7

  static std::string Key(int slot);
  // The record of a slot; none for an empty slot or a text without all seven fields.
  static std::optional<OrderRecord> Load(int slot);
  static std::optional<OrderRecord> Parse(const std::string& text);
  std::string Text() const;
  void Save(int slot) const;

  // New base and extra rewards for this order's ship count at the type's current level: random
  // factors within the type's ranges, times the dock's whole income per ship and level.
  void Price(const ShipInfoData& ship, keel::Random& random);
  // The reward rule itself, in single precision with truncations.
  static int BaseReward(float levelFactor, float baseFactor, int dockIncome, int level, int count);
  static int ExtraReward(float extraFactor, int baseReward);
};

}  // namespace Oxbeam
