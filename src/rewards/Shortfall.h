// What a purchase does when the player lacks the price: the diamond shortfall shows the tip and
// offers diamonds for an advertisement.
#pragma once

namespace Oxbeam {

class Shortfall {
 public:
  // The tip "钻石不够了", the pop sound and the diamond offer.
  static void Diamonds();
};

}  // namespace Oxbeam
