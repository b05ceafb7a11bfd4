// The site component of steel sorting: the site watcher and the ore waiting to be sorted; the
// sorting itself builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronSort : public BuildingBase {
 public:
  int IronNum = 0;  // loads of ore waiting at the site (not saved)
};

}  // namespace Oxbeam
