// Rating prompt: pop-in over the mask, the store page, pop-out.
#include "rewards/UIFiveStar.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Runs a pop-up whose yes button leads to the store and whose other two buttons dismiss it. OnInit
// looks up the widgets, and OnOpen scales them in and binds the buttons. Both ways out test
// m_HandleAble first, so a panel that no longer accepts input ignores further presses.
void UIFiveStar::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIFiveStarData>(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  Bg = Widget("Bg");
}

void UIFiveStar::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScaleWithMask(Mask, Bg, 0.8f);
  BindButton("Bg/btnClose", [this] { Dismiss(); });
  BindButton("Bg/btnNo", [this] { Dismiss(); });
  BindButton("Bg/btnYes", [this] { Rate(); });
}

void UIFiveStar::Rate() {
  if (!m_HandleAble) return;
  // Cleared before the store opens, so a second press can neither open it again nor start the
  // dismiss animation.
  m_HandleAble = false;
  GameEntry::SDK()->Go2Store();
  GameEntry::UI()->CloseUI(this);
}

void UIFiveStar::Dismiss() {
  if (!m_HandleAble) return;
  // Without a Bg there is nothing to animate, and CloseAnimated receives a null tween.
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHideWithMask(Mask, Bg) : nullptr; });
}

void UIFiveStar::ClearUIComponents() {
  Mask = nullptr;
  Bg = nullptr;
}

}  // namespace Oxbeam
