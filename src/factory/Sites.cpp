// Registers the site components so the scene can place them on the site objects.
#include "engine/ComponentRegistry.h"
#include "factory/IronCollect.h"
#include "factory/IronLine1.h"
#include "factory/IronLine2.h"
#include "factory/IronSort.h"
#include "factory/IronTransport.h"
#include "factory/ShipMake.h"
#include "factory/WoodCollect.h"
#include "factory/WoodLine1.h"
#include "factory/WoodLine2.h"
#include "factory/WoodSort.h"
#include "factory/WoodTransport.h"

namespace Oxbeam {

// Hands each wood and steel site class, and the dock, to the component registry by its bare class
// name. The vault is absent because Vault.cpp registers it itself, and a new site class needs both
// its header and a line here.
KEEL_REGISTER_COMPONENT(WoodCollect);
KEEL_REGISTER_COMPONENT(IronCollect);
KEEL_REGISTER_COMPONENT(WoodSort);
KEEL_REGISTER_COMPONENT(IronSort);
KEEL_REGISTER_COMPONENT(WoodLine1);
KEEL_REGISTER_COMPONENT(WoodLine2);
KEEL_REGISTER_COMPONENT(IronLine1);
KEEL_REGISTER_COMPONENT(IronLine2);
KEEL_REGISTER_COMPONENT(WoodTransport);
KEEL_REGISTER_COMPONENT(IronTransport);
KEEL_REGISTER_COMPONENT(ShipMake);

}  // namespace Oxbeam
