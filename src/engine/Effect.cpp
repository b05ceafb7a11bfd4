// Effect state: a burst plays for its duration and then stops, unless it loops.
#include "engine/Effect.h"

#include "engine/Engine.h"

namespace keel {

void Effect::Load(const Json& fields) {
  kind = JsonString(fields, "kind", kind);
  color = JsonColor(fields, "color", color);
  duration = JsonFloat(fields, "duration", duration);
  loop = JsonBool(fields, "loop", loop);
  if (JsonBool(fields, "playing", false)) Play();
}

void Effect::Update() {
  if (!playing_) return;
  playTime_ += GetEngine().GetTime().deltaTime;
  if (!loop && duration > 0 && playTime_ >= duration) playing_ = false;
}

void Effect::Play() {
  playing_ = true;
  playTime_ = 0;
  ++plays_;
}

void Effect::Simulate(double seconds) {
  if (!playing_) ++plays_;
  playing_ = true;
  playTime_ += seconds;
}

void Effect::Stop() {
  playing_ = false;
}

}  // namespace keel
