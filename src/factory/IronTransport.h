// The site component of the steel gantry crane: the site watcher for now; its own work builds on
// it.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronTransport : public BuildingBase {};

}  // namespace Oxbeam
