// An agent held through a component reference, so a destroyed agent reads as none.
#include "guide/SharedAI.h"

#include "factory/AIComponent.h"

namespace Oxbeam {

SharedAI::SharedAI(AIComponent* agent) : keel::bt::SharedComponent(keel::bt::ComponentRef(agent)) {}

AIComponent* SharedAI::Agent() const {
  return Get().As<AIComponent>();
}

}  // namespace Oxbeam
