// Registers UIManager so scene assets can place it on an object.
#include "core/UIManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(UIManager);

}  // namespace Oxbeam
