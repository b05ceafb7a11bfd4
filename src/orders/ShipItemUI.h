// The ship panel: one ship type's picture, level stars, efficiency and income bonuses and ships
// built, and the next level for diamonds.
#pragma once

#include <memory>
#include <string>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Effect;
class Image;
struct Sprite;
class Text;
}  // namespace keel

namespace Oxbeam {

struct ShipInfoData;

class ShipItemUI : public UIBase {
 public:
  static constexpr const char* Name = "ShipItemUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void ClearUIComponents() override;

  // Shows the ship type with that ID (the jump target's ShipNameId when the panel opens); none:
  // the panel closes, logged.
  void ShowShip(const std::string& shipID);
  void Refresh();
  // Buys the next level; without the diamonds, the diamond shortfall.
  void Up();
  // Re-prices the offered (not accepted) orders of this type at its new level.
  void DealShipOrderInfo();
  void OnCloseClick();

  ShipInfoData* shipdata = nullptr;

 private:
  std::shared_ptr<ShipItemUIData> data_;
  keel::GameObject* Bg = nullptr;
  keel::Effect* LevelUpTx = nullptr;
  // The level button, grey while the diamonds cannot pay it, and its own picture.
  keel::Image* upButton_ = nullptr;
  const keel::Sprite* upLook_ = nullptr;
};

}  // namespace Oxbeam
