// What the site and research panels share: their widgets by path, the background "Bg" that
// their animations move, and closing exactly once, at once or after the background's pop-out
// or slide-down, however many taps and events ask for it.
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
  // The button sound, the background's exit animation, then the panel closes.
  void CloseAnimated(Exit exit);
  // The panel closes now.
  void CloseNow();
  // A close has been asked for: buttons do nothing more.
  bool Closing() const { return closing_; }

 protected:
  PanelWidgets w_;
  keel::GameObject* bg_ = nullptr;

 private:
  bool closing_ = false;
};

}  // namespace Oxbeam
