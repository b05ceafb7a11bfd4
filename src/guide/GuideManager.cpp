// Registers GuideManager so scene assets can place it on an object.
#include "guide/GuideManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(GuideManager);

}  // namespace Oxbeam
