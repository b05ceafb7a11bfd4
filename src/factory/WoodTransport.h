// The site component of the wood gantry crane: the site watcher for now; its own work builds on it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class WoodTransport : public BuildingBase {};

}  // namespace Oxbeam
