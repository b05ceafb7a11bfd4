// Guide step: clears a saved flag while the player has not bought a first upgrade item yet,
// so that a step it marked is offered again; once the player has, the flag is left alone.
#pragma once

#include <string>

#include "engine/bt/Task.h"

namespace Oxbeam {

class StopYD : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::string key;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
