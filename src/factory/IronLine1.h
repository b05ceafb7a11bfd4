// The site component of steel line 1: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronLine1 : public BuildingBase {};

}  // namespace Oxbeam
