// Registers LocalizationManager so scene assets can place it on an object.
#include "core/LocalizationManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(LocalizationManager);

}  // namespace Oxbeam
