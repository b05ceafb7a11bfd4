// Registers RewardManager so scene assets can place it on an object.
#include "rewards/RewardManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(RewardManager);

}  // namespace Oxbeam
