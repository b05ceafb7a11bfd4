// The view of one staff skill that the staff panel shows.
#pragma once

#include <string>
#include <vector>

namespace Oxbeam {

struct StaffItemData {
  std::string ID;
  std::string IconName;
  std::vector<int> NumList;  // the skill's bonus per staff level
  std::string Des;
  int unlockLv = 0;
  int currentLv = 0;
};

}  // namespace Oxbeam
