// Guide step: waits until a saved flag holds 1 (a flag missing from the save counts as 0); a
// flag set in an earlier run lets it pass at once. After an earlier step of the script was
// skipped, the wait gives up after kSkippedWaitSeconds of real time (logged): its flag may be
// one only the skipped step's work would have set. With a hint (a text key) the guide says what
// the yard is doing meanwhile, so a wait never passes in silence.
#pragma once

#include <string>

#include "engine/bt/Task.h"

namespace Oxbeam {

class WaitTrue : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  static constexpr double kSkippedWaitSeconds = 10;

  std::string Key;
  std::string hint;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  void OnEnd(keel::bt::TaskStatus status) override;
  void OnAbort() override;

 private:
  double since_ = 0;  // real seconds when the wait began
  int ticks_ = 0;
};

}  // namespace Oxbeam
