// Ship row: locked or unlocked look, the new-ship mark on the first showing, the stars.
#include "orders/ShipItem.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/UIBuildingMange.h"
#include "orders/ShipItemUI.h"

namespace Oxbeam {
namespace {

// Fills a pooled row for one ship type and opens that type's panel on a tap. init keeps a pointer
// to the type and first resets the new mark, stars and lock text, since a reused row still carries
// its last ship's look. Taps and level events then work from that pointer and do nothing once
// OnRecycle has cleared it.
void Show(keel::GameObject* row, const char* path, bool shown) {
  if (keel::GameObject* object = row->Find(path)) object->SetActive(shown);
}

keel::Text* TextAt(keel::GameObject* row, const char* path) {
  keel::GameObject* object = row->Find(path);
  return object ? object->GetComponent<keel::Text>() : nullptr;
}

}  // namespace

void ShipItem::Awake() {
  PoolObj::Awake();
  if (auto* button = GetGameObject()->GetComponent<keel::Button>())
    button->onClick.AddListener([this] { openShipItemUI(); });
}

void ShipItem::OnRecycle() {
  shipInfo = nullptr;
}

void ShipItem::init(ShipInfoData& info) {
  shipInfo = &info;
  keel::GameObject* row = GetGameObject();
  if (keel::GameObject* icon = row->Find("Icon"))
    UtilExtension::SetIcon(icon->GetComponent<keel::Image>(), info.ShipIconSmall);
  Show(row, "New", false);
  ShowStars(0);
  Show(row, "LockText", false);
  // Type 2 is locked at any level, type 1 only below its own: with LvNum 5, a level 4 player sees
  // the lock and a level 5 player the ship. Only type 1 has a level to name in the lock text.
  if (info.unlockType == 2 || (info.unlockType == 1 && GameEntry::Data()->UserLv() < info.LvNum)) {
    Show(row, "Lock", true);
    Show(row, "Name", false);
    if (info.unlockType == 1) {
      Show(row, "LockText", true);
      if (keel::Text* text = TextAt(row, "LockText"))
        text->SetText(UtilExtension::AsLocalization("Level " + std::to_string(info.LvNum)));
    }
    return;
  }
  if (info.unlockType != 1) return;
  // Read before SetisShow(true) below; in the other order the mark would be gone before its first
  // showing.
  Show(row, "New", !info.isShow());
  Show(row, "Lock", false);
  Show(row, "Name", true);
  if (keel::Text* name = TextAt(row, "Name"))
    name->SetText(UtilExtension::AsLocalization(info.ShipName));
  ShowStars(info.CurrentLv());
  info.SetisShow(true);
}

void ShipItem::ShowStars(int count) {
  for (int i = 0; i < 3; ++i) {
    std::string path = "Stars/Star" + std::to_string(i + 1);
    // Level 2 lights Star1 and Star2; a count of 0 hides all three.
    if (keel::GameObject* star = GetGameObject()->Find(path)) star->SetActive(i < count);
  }
}

void ShipItem::openShipItemUI() {
  if (!shipInfo) return;
  if (shipInfo->isShow()) Show(GetGameObject(), "New", false);
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  // The ship panel reads this ID while it opens, so it is set before OpenUI.
  UIBuildingMange::Instance()->ShipNameId = shipInfo->ID;
  GameEntry::UI()->OpenUI<ShipItemUI>(UILevel::PopUI);
}

void ShipItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID != EventID::RefreshShipInfo || !shipInfo) return;
  // Tested again so that a locked row keeps its stars hidden when a level rises.
  bool unlocked = shipInfo->unlockType == 1 && GameEntry::Data()->UserLv() >= shipInfo->LvNum;
  if (unlocked) ShowStars(shipInfo->CurrentLv());
}

KEEL_REGISTER_COMPONENT(ShipItem);

}  // namespace Oxbeam
