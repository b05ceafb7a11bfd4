// The site component of wood sorting: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodSort : public BuildingBase {};

}  // namespace Oxbeam
