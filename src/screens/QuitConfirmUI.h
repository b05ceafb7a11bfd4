// The question before quitting from the main screen: quitting counts as leaving the game, so
// the time away is measured from now.
#pragma once

#include <memory>

#include "core/UIBase.h"

namespace keel {
class GameObject;
class Image;
}  // namespace keel

namespace Oxbeam {

class QuitConfirmUIData : public UIPanelData {};

class QuitConfirmUI : public UIBase {
 public:
  static constexpr const char* Name = "QuitConfirmUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;

  void Quit();
  // Pop-out with the mask, then the panel closes.
  void Close();

 private:
  std::shared_ptr<QuitConfirmUIData> data_;
  keel::Image* Mask = nullptr;
  keel::GameObject* Bg = nullptr;
  bool closing_ = false;
};

}  // namespace Oxbeam
