// Registers AtlasManager so scene assets can place it on an object.
#include "core/AtlasManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(AtlasManager);

}  // namespace Oxbeam
