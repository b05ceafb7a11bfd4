// The site component of steel sorting: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronSort : public BuildingBase {};

}  // namespace Oxbeam
