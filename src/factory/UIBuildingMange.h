// The jump target the panels share: which site (and which upgrade item, shop place or ship) the
// next panel opened by a jump should show.
#pragma once

#include <string>

#include "core/MonoSingleton.h"

namespace Oxbeam {

class UIBuildingMange : public MonoSingleton<UIBuildingMange> {
 public:
  std::string BuildingName;  // the site ID to open
  std::string builditem;     // the upgrade item to point at
  bool ismoveTo = false;     // the next site panel takes its site from BuildingName
  float Shopwz = 0;          // the shop's vertical scroll position
  std::string ShipNameId;    // the ship the ship panel shows
};

}  // namespace Oxbeam
