// The site component of steel line 2: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronLine2 : public BuildingBase {};

}  // namespace Oxbeam
