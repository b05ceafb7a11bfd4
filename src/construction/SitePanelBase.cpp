// One close per panel: a late animation end or a second tap finds the panel closing or gone.
#include "construction/SitePanelBase.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Tween.h"

namespace Oxbeam {

void SitePanelBase::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  w_ = PanelWidgets(GetGameObject(), PanelName());
  bg_ = w_.Object("Bg");
}

void SitePanelBase::ClearUIComponents() {
  bg_ = nullptr;
  w_ = PanelWidgets();
}

void SitePanelBase::CloseAnimated(Exit exit) {
  if (closing_ || IsClosed()) return;
  closing_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  std::shared_ptr<const bool> alive = AliveToken();
  auto close = [this, alive] {
    if (*alive && !IsClosed()) GameEntry::UI()->CloseUI(this);
  };
  if (!bg_) {
    close();
    return;
  }
  Util* util = GameEntry::Util();
  keel::TweenPtr out = exit == Exit::SlideDown ? util->DoMoveUpBack(bg_) : util->DoHide(bg_);
  out->OnComplete(close);
}

void SitePanelBase::CloseNow() {
  if (IsClosed()) return;
  closing_ = true;
  GameEntry::UI()->CloseUI(this);
}

}  // namespace Oxbeam
