// Animator state: the default state plays from the start; time runs with the game's time scale.
#include "engine/Animator.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace keel {

void Animator::Load(const Json& fields) {
  if (auto it = fields.find("states"); it != fields.end() && it->is_object()) {
    for (const auto& [name, length] : it->items())
      if (length.is_number()) clips_[name] = length.get<float>();
  }
  speed = JsonFloat(fields, "speed", speed);
  state_ = JsonString(fields, "default", "");
  // The clips must be read before this check. A default state without a clip is dropped, which
  // leaves the animator idle until Play is given a known state.
  if (!state_.empty() && !HasState(state_)) {
    Log::Warning("Animator on " + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
                 ": default state \"" + state_ + "\" has no clip");
    state_.clear();
  }
}

void Animator::Update() {
  if (state_.empty()) return;
  // Time is not wrapped at the clip's end; it runs on past the length, and NormalizedTime relies
  // on that to count repeated plays.
  stateTime_ += GetEngine().GetTime().deltaTime * speed;
}

bool Animator::Known(const std::string& state) {
  if (HasState(state)) return true;
  // Callers may ask for a missing state every frame, so each name is remembered and logged just
  // once.
  if (std::find(reported_.begin(), reported_.end(), state) == reported_.end()) {
    reported_.push_back(state);
    Log::Error("Animator on " + (GetGameObject() ? GetGameObject()->Name() : std::string("?")) +
               ": no state \"" + state + "\"");
  }
  return false;
}

bool Animator::Play(const std::string& state) {
  if (!Known(state)) return false;
  state_ = state;
  stateTime_ = 0;
  return true;
}

bool Animator::PlayOrContinue(const std::string& state) {
  // The empty check matters while nothing plays: an empty name would otherwise match the empty
  // current state and count as playing.
  if (state == state_ && !state_.empty()) return true;
  return Play(state);
}

void Animator::Facts(Json& out) const {
  out["state"] = state_;
}

float Animator::ClipLength(const std::string& state) const {
  auto it = clips_.find(state);
  return it == clips_.end() ? 0.0f : it->second;
}

double Animator::NormalizedTime() const {
  float length = ClipLength(state_);
  // A 2 second clip after 3 seconds gives 1.5. A length of 0, also returned for an unknown state,
  // gives 0 instead of a division by zero.
  return length > 0 ? stateTime_ / length : 0.0;
}

}  // namespace keel
