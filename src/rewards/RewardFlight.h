// The wallet flights every reward claim plays: twenty icons fly to the money or diamond figure
// and the reward sound plays when the first one lands.
#pragma once

#include <string>

namespace Oxbeam {

class RewardFlight {
 public:
  // Twenty "TX_AddMoney" icons to the scene object target (the main screen's "GoldBar").
  static void Money(const std::string& target = "GoldBar");
  // Twenty "TX_AddDiamond" icons to "DiamondBar".
  static void Diamonds(const std::string& target = "DiamondBar");

 private:
  static void Fly(const std::string& icon, const std::string& target);
};

}  // namespace Oxbeam
