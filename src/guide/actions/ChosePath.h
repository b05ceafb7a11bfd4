// Guide condition: succeeds when a saved flag is true, fails otherwise. Under a selector it
// skips a step that an earlier run has done.
#pragma once

#include <string>

#include "engine/bt/Task.h"

namespace Oxbeam {

class ChosePath : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::string key;

 protected:
  keel::bt::TaskStatus OnUpdate() override;
};

}  // namespace Oxbeam
