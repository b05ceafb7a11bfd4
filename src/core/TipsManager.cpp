// Registers TipsManager so scene assets can place it on an object.
#include "core/TipsManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(TipsManager);

}  // namespace Oxbeam
