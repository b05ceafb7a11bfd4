// A flight needs its wallet figure on screen; without it the reward sound still plays.
#include "rewards/RewardFlight.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace Oxbeam {

void RewardFlight::Money(const std::string& target) {
  Fly("TX_AddMoney", target);
}

void RewardFlight::Diamonds(const std::string& target) {
  Fly("TX_AddDiamond", target);
}

void RewardFlight::Fly(const std::string& icon, const std::string& target) {
  auto landed = [] {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound("TX_Sn_rewardGet");
  };
  keel::GameObject* bar = keel::Engine::Current().GetScene().Find(target);
  if (!bar) {
    landed();
    return;
  }
  GameEntry::Util()->DoRewardAnim(icon, bar, landed, true, 20);
}

}  // namespace Oxbeam
