// The tutorial's page about orders: what an order asks and pays; it closes with its button.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

class OrderUI : public UIBase {
 public:
  static constexpr const char* Name = "OrderUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;
  void OnCloseClick();

 private:
  std::shared_ptr<OrderUIData> data_;
  keel::GameObject* Bg = nullptr;
};

}  // namespace Oxbeam
