// The site component of wood line 1: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodLine1 : public BuildingBase {};

}  // namespace Oxbeam
