// Animation states by name with their clip lengths; the renderer reads the current state and its
// time to move the model, headless runs only keep the state.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace keel {

class Animator : public Component {
 public:
  void Load(const Json& fields) override;
  void Update() override;
  void Facts(Json& out) const override;

  // Starts a state from its beginning; an unknown state is reported (once per state) and the
  // current one plays on.
  bool Play(const std::string& state);
  // The same, but a state that is already playing carries on, so callers may ask every frame.
  bool PlayOrContinue(const std::string& state);
  bool HasState(const std::string& state) const { return clips_.count(state) != 0; }
  // The clip's length in seconds, 0 for an unknown state.
  float ClipLength(const std::string& state) const;
  const std::map<std::string, float>& Clips() const { return clips_; }
  void AddState(const std::string& state, float length) { clips_[state] = length; }

  const std::string& CurrentState() const { return state_; }
  // Seconds played in the current state (scaled time times the speed).
  double StateTime() const { return stateTime_; }
  // Plays completed in the current state: 0.5 is half way through the first play, 1.5 half way
  // through the second.
  double NormalizedTime() const;

  float speed = 1;

 private:
  bool Known(const std::string& state);

  std::map<std::string, float> clips_;
  std::vector<std::string> reported_;
  std::string state_;
  double stateTime_ = 0;
};

}  // namespace keel
