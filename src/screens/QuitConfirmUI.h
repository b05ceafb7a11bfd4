// The question before quitting from the main screen: quitting counts as leaving the game, so
// the time away is measured from now.
#pragma once

#include <memory>

#include "screens/ScreenPopup.h"

namespace Oxbeam {

class QuitConfirmUIData : public UIPanelData {};

class QuitConfirmUI : public ScreenPopup {
 public:
  static constexpr const char* Name = "QuitConfirmUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;

  void Quit();

 private:
  std::shared_ptr<QuitConfirmUIData> data_;
  bool quitting_ = false;
};

}  // namespace Oxbeam
