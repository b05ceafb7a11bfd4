// The site component of wood line 2: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodLine2 : public BuildingBase {};

}  // namespace Oxbeam
