// The time-scale change shared by SetTimescale and ChangeSpeed.
#include "guide/actions/GuideAction.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam {

// Limits a requested time scale to 0 through kMaxGuideTimeScale before applying it to the engine:
// 25 becomes 10, -1 becomes 0.
void SetGuideTimeScale(float scale, const keel::bt::Task& step) {
  float sound = std::isnan(scale) ? 1.0f : std::clamp(scale, 0.0f, kMaxGuideTimeScale);
  // NaN differs from every number, so it is logged too.
  if (sound != scale)
    keel::Log::Warning(step.Describe() + ": time scale " + std::to_string(scale) +
                       " is out of range; " + std::to_string(sound) + " is used");
  keel::Engine::Current().SetTimeScale(sound);
}

}  // namespace Oxbeam
