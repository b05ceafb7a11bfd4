// What a purchase does when the player lacks the price: the diamond shortfall shows the tip and
// offers diamonds for an advertisement; the money shortfall offers money, or at the money limit
// takes the player to the vault, whose level raises the limit.
#pragma once

#include <functional>

namespace Oxbeam {

class Shortfall {
 public:
  // The tip "钻石不够了", the pop sound and the diamond offer.
  static void Diamonds();
  // The tip "钱不够了"; then at the money limit closePanels runs and the player is taken to the
  // vault (VaultTrip); below the limit the money offer opens.
  static void Money(const std::function<void()>& closePanels);
  // closePanels runs, the camera flies to the vault, and the vault's panel opens on arrival.
  static void VaultTrip(const std::function<void()>& closePanels);
};

}  // namespace Oxbeam
