// What the daily and online reward items share in their look: the reward's icon from the reward
// atlas, its amount, and their marks.
#pragma once

#include <string>

#include "data/RewardData.h"

namespace keel {
class GameObject;
class Text;
}  // namespace keel

namespace Oxbeam {

class RewardItemLook {
 public:
  // The text widget at path below item, or null (logged) when it is missing.
  static keel::Text* TextAt(keel::GameObject* item, const std::string& path);
  // Shows or hides the mark at path below item.
  static void Mark(keel::GameObject* item, const std::string& path, bool shown);
  // Sets "Icon" and the amount in the number format: into "txtReward" when the item has one,
  // otherwise into "Money/txtMoney" or "Diamond/txtDiamond", showing that one's parent and
  // hiding the other. Money not yet taken shows what the money limit lets through. Returns the
  // amount.
  static double ShowReward(keel::GameObject* item, const RewardData& reward, bool taken);
};

}  // namespace Oxbeam
