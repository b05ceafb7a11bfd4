// The order panel: three ship orders (only the tutorial's first one until its reward is
// claimed); accepting, skipping and claiming happen in its rows.
#pragma once

#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "data/ShipInfoData.h"

namespace keel {
class Random;
}

namespace Oxbeam {

class OrderItem;

class ShipOrderUI : public UIBase {
 public:
  static constexpr const char* Name = "ShipOrderUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void ClearUIComponents() override;

  // The tutorial order's accept: the first ship is the tutorial's boat; the main screen steps
  // aside and the panel closes.
  void Refreshinfo_Yd();
  // New orders in all three slots / in the slot of the accepted order only.
  void RefreshOrderdata();
  void RefreshOrderdataT();
  // The rows from their slots (the first one alone until the first reward is claimed).
  void FillRows();
  void OnCloseClick();

  std::vector<OrderItem*> orderItems;
  std::vector<ShipInfoData*> ShipList;
  bool isCpAD = false;

 private:
  keel::Random& r() const;
  std::shared_ptr<ShipOrderUIData> data_;
  keel::GameObject* Bg = nullptr;
};

}  // namespace Oxbeam
