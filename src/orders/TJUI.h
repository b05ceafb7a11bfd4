// The ship catalogue: one row per ship type (but the guide's ship), in table order.
#pragma once

#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "data/ShipInfoData.h"

namespace Oxbeam {

class ShipItem;

class TJUI : public UIBase {
 public:
  static constexpr const char* Name = "TJUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void OnCloseClick();

  std::vector<ShipInfoData>* shipList = nullptr;
  std::vector<ShipItem*> shipItems;

 private:
  std::shared_ptr<TJUIData> data_;
  keel::GameObject* Bg = nullptr;
  keel::GameObject* Content = nullptr;
};

}  // namespace Oxbeam
