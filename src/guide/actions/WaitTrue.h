// Guide step: waits until a saved flag holds 1 (a flag missing from the save counts as 0); a
// flag set in an earlier run lets it pass at once.
#pragma once

#include <string>

#include "engine/bt/Task.h"

namespace Oxbeam {

class WaitTrue : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::string Key;

 protected:
  keel::bt::TaskStatus OnUpdate() override;
};

}  // namespace Oxbeam
