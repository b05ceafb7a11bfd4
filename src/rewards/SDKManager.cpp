// Start-up of the advertising facade.
#include "rewards/SDKManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

void SDKManager::Init(std::function<void()> callback) {
  initialised_ = true;
  if (callback) callback();
}

KEEL_REGISTER_COMPONENT(SDKManager);

}  // namespace Oxbeam
