// Registers CameraManager so scene assets can place it on an object.
#include "guide/CameraManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(CameraManager);

}  // namespace Oxbeam
