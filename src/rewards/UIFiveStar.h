// The rating prompt: asks once, after the first task stage's reward, to rate the game in the
// platform's store.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Image;
}

namespace Oxbeam {

class UIFiveStar : public UIBase {
 public:
  static constexpr const char* Name = "UIFiveStar";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;

  // Yes: to the store page, and the prompt closes at once.
  void Rate();
  // No or close: pops out, once however often it is pressed.
  void Dismiss();

  keel::Image* Mask = nullptr;
  keel::GameObject* Bg = nullptr;

 private:
  std::shared_ptr<UIFiveStarData> data_;
};

}  // namespace Oxbeam
