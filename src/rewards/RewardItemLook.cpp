// Reward items' icon, amount and marks.
#include "rewards/RewardItemLook.h"

#include "core/AtlasManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/MoneyReward.h"
#include "rewards/RewardManager.h"

namespace Oxbeam {

// Finds the child objects of a reward item by path and fills them; a missing text or mark is
// logged and the rest is still drawn. ShowReward sets the icon, gets the amount from RewardManager
// and writes it into whichever of two layouts the item has.
keel::Text* RewardItemLook::TextAt(keel::GameObject* item, const std::string& path) {
  keel::GameObject* object = item->Find(path);
  keel::Text* text = object ? object->GetComponent<keel::Text>() : nullptr;
  if (!text) keel::Log::Error(item->Name() + " has no text " + path);
  return text;
}

void RewardItemLook::Mark(keel::GameObject* item, const std::string& path, bool shown) {
  if (keel::GameObject* mark = item->Find(path))
    mark->SetActive(shown);
  else
    keel::Log::Error(item->Name() + " has no mark " + path);
}

double RewardItemLook::ShowReward(keel::GameObject* item, const RewardData& reward, bool taken) {
  if (keel::GameObject* icon = item->Find("Icon"))
    if (auto* image = icon->GetComponent<keel::Image>())
      image->SetSprite(GameEntry::Atlas()->LoadSprite(AtlasType::RewardAtlas, reward.IconName));
  // The limit changes the text alone: money worth 1000 with room for 400 shows 400 and the short
  // mark, while 1000 is returned.
  double amount = RewardManager::Amount(reward);
  std::string text = reward.RewardType == 1 && !taken
                         ? MoneyReward::Text(amount, Util::Num2String, true)
                         : Util::Num2String(amount);
  // Returning here keeps Mark from logging errors about "Money" and "Diamond", which this layout
  // need not have.
  if (item->Find("txtReward")) {
    if (keel::Text* t = TextAt(item, "txtReward")) t->SetText(text);
    return amount;
  }
  // Every type other than 1 is drawn as diamonds.
  bool money = reward.RewardType == 1;
  Mark(item, "Money", money);
  Mark(item, "Diamond", !money);
  if (keel::Text* t = TextAt(item, money ? "Money/txtMoney" : "Diamond/txtDiamond"))
    t->SetText(text);
  return amount;
}

}  // namespace Oxbeam
