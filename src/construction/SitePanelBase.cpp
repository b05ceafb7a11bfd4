// The exit animations of the site panels.
#include "construction/SitePanelBase.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"

namespace Oxbeam {

// Looks up a panel's widgets when it opens and drops them when its UI is cleared. In between,
// Leave closes the panel by animating the background found at init.
void SitePanelBase::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  w_ = PanelWidgets(GetGameObject(), PanelName());
  bg_ = w_.Object("Bg");
}

void SitePanelBase::ClearUIComponents() {
  bg_ = nullptr;
  w_ = PanelWidgets();
}

void SitePanelBase::Leave(Exit exit) {
  // Keeps a second tap during the exit from playing the sound again.
  if (IsClosing() || IsClosed()) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  CloseAnimated([this, exit]() -> keel::TweenPtr {
    // Without a background there is nothing to move, so no tween is handed over.
    if (!bg_) return nullptr;
    Util* util = GameEntry::Util();
    return exit == Exit::SlideDown ? util->DoMoveUpBack(bg_) : util->DoHide(bg_);
  });
}

}  // namespace Oxbeam
