// Registers PointManager so scene assets can place it on an object.
#include "factory/PointManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(PointManager);

}  // namespace Oxbeam
