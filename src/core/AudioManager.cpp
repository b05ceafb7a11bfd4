// Registers AudioManager so scene assets can place it on an object.
#include "core/AudioManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(AudioManager);

}  // namespace Oxbeam
