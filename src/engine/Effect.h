// A particle effect's state: kind, colour, playing or stopped, and how long it has played.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

class Effect : public Component {
 public:
  void Load(const Json& fields) override;
  void Update() override;
  // Hiding the object stops the effect, as it would stop emitting.
  void OnDisable() override { Stop(); }
  void Facts(Json& out) const override { out["playing"] = playing_; }

  // Plays from the start (again, when it was already playing).
  void Play();
  void Stop();
  // Advances the effect by the given seconds and keeps it playing (for effects that must move
  // while game time stands still).
  void Simulate(double seconds);
  bool IsPlaying() const { return playing_; }
  // Scaled seconds since the last Play.
  double PlayTime() const { return playTime_; }
  // How often Play was called, so a renderer can vary each burst.
  int Plays() const { return plays_; }

  std::string kind = "particles";
  Color color{};
  float duration = 1.0f;  // one burst; the effect stops by itself after it
  bool loop = false;

 private:
  bool playing_ = false;
  double playTime_ = 0;
  int plays_ = 0;
};

}  // namespace keel
