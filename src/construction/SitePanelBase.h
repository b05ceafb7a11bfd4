// What the site and research panels share: their widgets by path, the background "Bg" that
// their animations move, and leaving with the button sound and the background's pop-out or
// slide-down, or at once.
#pragma once

#include <memory>

#include "construction/PanelWidgets.h"
#include "core/UIBase.h"

namespace Oxbeam {

class SitePanelBase : public UIBase {
 public:
  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;

  enum class Exit { PopOut, SlideDown };
  // The button sound, the background's exit animation, then the panel closes (once).
  void Leave(Exit exit);
  // The panel closes now (once).
  void CloseNow() { CloseAnimated(nullptr); }

 protected:
  PanelWidgets w_;
  keel::GameObject* bg_ = nullptr;
};

}  // namespace Oxbeam
