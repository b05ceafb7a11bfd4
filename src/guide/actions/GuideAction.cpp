// The time-scale change shared by SetTimescale and ChangeSpeed; the skipped-step mark.
#include "guide/actions/GuideAction.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/bt/Blackboard.h"

namespace Oxbeam {

// Brings a step's time scale into range before it reaches the engine, and keeps the skipped-step
// mark as one boolean on the step's blackboard, written by MarkStepSkipped and read by
// AStepWasSkipped.
void SetGuideTimeScale(float scale, const keel::bt::Task& step) {
  // NaN is tested first because clamp's comparisons cannot catch it; 15 becomes 10 and -2 becomes
  // 0.
  float sound = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.0f, kMaxGuideTimeScale);
  if (sound != scale)
    keel::Log::Warning(step.Describe() + ": time scale " + std::to_string(scale) +
                       " is out of range; " + std::to_string(sound) + " is used");
  keel::Engine::Current().SetTimeScale(sound);
}

void MarkStepSkipped(const keel::bt::Task& step) {
  if (keel::bt::Blackboard* shared = step.GetBlackboard()) shared->Set(kStepSkippedVariable, true);
}

bool AStepWasSkipped(const keel::bt::Task& step) {
  keel::bt::Blackboard* shared = step.GetBlackboard();
  // No blackboard, or a mark that was not set, reads as not skipped.
  return shared && shared->Get<bool>(kStepSkippedVariable).value_or(false);
}

}  // namespace Oxbeam
