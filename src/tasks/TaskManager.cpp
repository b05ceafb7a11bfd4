// Registers TaskManager so scene assets can place it on an object.
#include "tasks/TaskManager.h"

#include "engine/ComponentRegistry.h"

namespace Oxbeam {

KEEL_REGISTER_COMPONENT(TaskManager);

}  // namespace Oxbeam
