// Registers PoolManager so scene assets can place it on an object.
#include "core/PoolManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(PoolManager);

}  // namespace Oxbeam
