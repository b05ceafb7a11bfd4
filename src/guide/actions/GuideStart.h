// Guide step: the guide begins; its full-screen mask goes up and the start is reported.
#pragma once

#include "engine/bt/Task.h"
#include "guide/GuideManager.h"

namespace Oxbeam {

class GuideStart : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  GuideID guideID = GuideID::新手引导;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override { return keel::bt::TaskStatus::Success; }
};

// The script's GuideID field, by member name or number.
void GuideIDField(keel::bt::TaskFields& fields, GuideID& value);

}  // namespace Oxbeam
