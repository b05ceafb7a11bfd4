// What the guide's script steps share: their registration under their type names, and the
// time-scale change two of them make.
#pragma once

#include "engine/bt/Task.h"
#include "engine/bt/TaskRegistry.h"

// Registers a guide step class under its own name in the registry the guide script is loaded
// with; put it in the class's source file.
#define OXBEAM_REGISTER_GUIDE_ACTION(Type)                \
  [[maybe_unused]] static const bool kGuideAction##Type = \
      ::keel::bt::TaskRegistry::Default().Add<Type>(#Type)

namespace Oxbeam {

// The game's time scale as a step sets it. A scale that would stall the frame loop or make no
// sense (not a number, below 0, above kMaxGuideTimeScale) is logged, naming the step, and
// brought into range (not a number: 1).
inline constexpr float kMaxGuideTimeScale = 10;
void SetGuideTimeScale(float scale, const keel::bt::Task& step);

}  // namespace Oxbeam
