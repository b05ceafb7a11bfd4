// Real-time effects under a stopped game clock.
#include "core/PSHelper.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace Oxbeam {

// Gathers the effects once, each with its liveness token, then steps the living ones by unscaled
// time on frames where the time scale is practically zero.
void PSHelper::Awake() {
  std::vector<keel::Effect*> found;
  GetGameObject()->GetComponentsInChildren<keel::Effect>(found, true);
  for (keel::Effect* effect : found) systems_.emplace_back(effect, effect->AliveToken());
}

void PSHelper::Update() {
  const keel::Time& time = GetEngine().GetTime();
  // The magnitude is compared, so a negative scale counts as running too.
  if (std::fabs(time.timeScale) >= 1e-6) return;
  for (auto& [effect, alive] : systems_)
    if (*alive) effect->Simulate(time.unscaledDeltaTime);
}

KEEL_REGISTER_COMPONENT(PSHelper);

}  // namespace Oxbeam
