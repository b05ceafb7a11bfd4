// Registers the jump target so the scene can place it on its object.
#include "factory/UIBuildingMange.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(UIBuildingMange);

}  // namespace Oxbeam
