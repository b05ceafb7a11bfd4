// The site component of wood sorting: the site watcher and the logs waiting to be sorted; the
// sorting itself builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodSort : public BuildingBase {
 public:
  int WoodNum = 0;  // logs waiting at the site (not saved)
};

}  // namespace Oxbeam
