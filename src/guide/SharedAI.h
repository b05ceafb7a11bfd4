// A script variable that holds an agent (a worker or a vehicle): a component variable that
// reads as the agent, or as nothing once the agent is gone or when it holds something else.
#pragma once

#include "engine/bt/Shared.h"

namespace Oxbeam {

class AIComponent;

class SharedAI : public keel::bt::SharedComponent {
 public:
  SharedAI() = default;
  SharedAI(AIComponent* agent);  // NOLINT: an agent converts
  AIComponent* Agent() const;
};

}  // namespace Oxbeam
