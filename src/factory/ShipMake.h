// The site component of the dock: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class ShipMake : public BuildingBase {};

}  // namespace Oxbeam
