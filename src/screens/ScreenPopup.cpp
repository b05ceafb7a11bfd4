// Opening and closing animations of the screens' pop-ups.
#include "screens/ScreenPopup.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Bound.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Oxbeam {

// Gives the screens' pop-ups their shared motion. OnInit finds the mask and the body, which OnOpen
// animates in and Close animates out. Close sets a flag first, so a second click during the
// pop-out does nothing, and the UI manager is asked to close the panel when that animation
// completes. Derived panels call these base steps from their own overrides.
void ScreenPopup::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  Bg = Widget("Bg");
}

void ScreenPopup::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  GameEntry::Util()->DoScaleWithMask(Mask, Bg, 0.8f);
}

void ScreenPopup::ClearUIComponents() {
  Mask = nullptr;
  Bg = nullptr;
}

void ScreenPopup::OnClick(const std::string& path, std::function<void()> action) {
  keel::GameObject* object = Widget(path);
  // A missing object and an object without a button end alike: the action is not attached.
  if (auto* button = object ? object->GetComponent<keel::Button>() : nullptr)
    button->onClick.AddListener(std::move(action));
}

void ScreenPopup::Close() {
  if (closing_ || IsClosed()) return;
  closing_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  auto close = keel::Bound(this, [this] {
    // Asked again because the panel may have been closed some other way while it was popping out.
    if (!IsClosed()) GameEntry::UI()->CloseUI(this);
  });
  if (keel::TweenPtr hide = GameEntry::Util()->DoHideWithMask(Mask, Bg))
    hide->OnComplete(close);
  else
    close();
}

}  // namespace Oxbeam
