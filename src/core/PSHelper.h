// Keeps the particle effects of its object moving in real time while the game's time is paused.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Effect.h"

namespace Oxbeam {

class PSHelper : public keel::Component {
 public:
  // Collects the effects of the object and its children, inactive ones included.
  void Awake() override;
  void Update() override;

 private:
  std::vector<std::pair<keel::Effect*, std::shared_ptr<const bool>>> systems_;
};

}  // namespace Oxbeam
