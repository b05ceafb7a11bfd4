// The steel collection area: the site watcher and the crew's entry points.
#pragma once

#include "factory/BuildingBase.h"

namespace Oxbeam {

class IronCollect : public BuildingBase {};

}  // namespace Oxbeam
