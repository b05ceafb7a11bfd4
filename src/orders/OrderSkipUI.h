// The skip dialog, opened when the player accepts another order while one runs: the running
// order's ship and a skip for a watched advertisement.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

class OrderSkipUI : public UIBase {
 public:
  static constexpr const char* Name = "OrderSkipUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;
  // Finishes the running order for a watched advertisement; refused while a ship is launched.
  void Skip();
  void OnCloseClick();

 private:
  std::shared_ptr<OrderSkipUIData> data_;
  keel::GameObject* Bg = nullptr;
};

}  // namespace Oxbeam
