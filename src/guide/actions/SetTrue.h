// Guide step: marks a saved flag true (int 1), for the panels that read it and for later runs.
#pragma once

#include <string>

#include "engine/bt/Task.h"

namespace Oxbeam {

class SetTrue : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::string Key;

 protected:
  keel::bt::TaskStatus OnUpdate() override;
};

}  // namespace Oxbeam
