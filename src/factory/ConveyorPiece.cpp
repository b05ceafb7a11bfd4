// Each leg is a speed-based move whose end starts the next one; the moves end quietly if the
// piece is destroyed.
#include "factory/ConveyorPiece.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace Oxbeam {

void ConveyorPiece::Ride(std::vector<Leg> legs) {
  legs_ = std::move(legs);
  RideLeg(0);
}

void ConveyorPiece::RideLeg(std::size_t index) {
  if (index >= legs_.size()) {
    Arrive();
    return;
  }
  const Leg& leg = legs_[index];
  keel::Transform& t = GetTransform();
  if (leg.place) t.SetLocalPosition(leg.at);
  t.SetLocalEulerAngles(leg.rotation);
  std::shared_ptr<const bool> alive = AliveToken();
  keel::DoLocalMove(t, leg.to, kSpeed)
      ->SetSpeedBased()
      .SetEase(keel::Ease::Linear)
      .OnComplete([this, alive, index] {
        if (*alive) RideLeg(index + 1);
      });
}

}  // namespace Oxbeam
