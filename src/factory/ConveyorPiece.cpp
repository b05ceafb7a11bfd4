// Each leg is a speed-based move whose end starts the next one; the moves end quietly if the
// piece is destroyed.
#include "factory/ConveyorPiece.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace Oxbeam {

void ConveyorPiece::PutOnConveyor() {
  keel::GameObject* conveyor = GetScene().FindIncludingInactive(kConveyor);
  if (conveyor && GetGameObject()->Parent() != conveyor) GetGameObject()->SetParent(conveyor, true);
}

void ConveyorPiece::Ride(std::vector<Leg> legs) {
  Ride(std::move(legs), [this] { Arrive(); });
}

void ConveyorPiece::Ride(std::vector<Leg> legs, std::function<void()> then) {
  legs_ = std::move(legs);
  then_ = std::move(then);
  RideLeg(0);
}

void ConveyorPiece::RideLeg(std::size_t index) {
  if (index >= legs_.size()) {
    // The step after the ride may start the next ride, which replaces then_.
    std::function<void()> then = std::move(then_);
    then_ = nullptr;
    if (then) then();
    return;
  }
  const Leg& leg = legs_[index];
  keel::Transform& t = GetTransform();
  if (leg.place) t.SetLocalPosition(leg.at);
  t.SetLocalEulerAngles(leg.rotation);
  keel::DoLocalMove(t, leg.to, kSpeed)
      ->SetSpeedBased()
      .SetEase(keel::Ease::Linear)
      .SetOwner(this)
      .OnComplete([this, index] { RideLeg(index + 1); });
}

}  // namespace Oxbeam
