// What the guide's script steps share: their registration under their type names, the
// time-scale change two of them make, and the mark a skipped step leaves.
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

// A step that finished without its work leaves a mark on its script's shared variables: a flag
// that only its work would have set may never come, so the waits after it give up in time
// (WaitTrue) and the guide still reaches its end.
inline constexpr const char* kStepSkippedVariable = "一个引导步骤被跳过";
void MarkStepSkipped(const keel::bt::Task& step);
bool AStepWasSkipped(const keel::bt::Task& step);

}  // namespace Oxbeam
