// A row of the upgrade panel: one upgrade item of the shown site level with its level, total
// level, description and price, and the purchase of its next level.
#pragma once

#include <string>

#include "construction/PanelWidgets.h"
#include "core/PoolObj.h"

namespace Oxbeam {

struct BuildingTData;
struct ShipbuildItemData;

class BuildingItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "UpgradeItemBg";

  void Awake() override;
  void OnRecycle() override;
  // Money changes grey the buy button out or bring it back.
  void DoEvent(EventID eventID, const EventParams& param) override;

  // Fills the row from the item (kept for the row's life in the list).
  void Init(ShipbuildItemData* item);
  // The buy button: one level of the item for its price.
  void UpgradeItem();

  // The site value an item kind raises, also shown for "**" in its description (0 for kinds
  // without an effect).
  static int KindValue(const BuildingTData& site, int type);
  // One level's effect on the site, with the event the kind sends.
  static void ApplyEffect(BuildingTData& site, const ShipbuildItemData& item);

  ShipbuildItemData* data = nullptr;

 private:
  void Refill();
  // The buy button looks usable only while the money pays the next level.
  void ShowUsable();
  PanelWidgets w_;
};

}  // namespace Oxbeam
