// Guide step: the guide is completed (its completion key is written, so it never runs again),
// its mask comes down and the completion is reported.
#pragma once

#include "engine/bt/Task.h"
#include "guide/GuideManager.h"

namespace Oxbeam {

class CompleteGuide : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  GuideID guideID = GuideID::新手引导;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

}  // namespace Oxbeam
