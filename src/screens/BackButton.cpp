// The back button acts on the topmost shown panel through its close button, so every panel
// closes with its own sound and animation.
#include "screens/BackButton.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/QuitConfirmUI.h"
#include "screens/UIGM.h"
#include "screens/UImain.h"

namespace Oxbeam {
namespace {

bool Shown(const keel::UIPanel* panel) {
  return panel && panel->GetGameObject()->ActiveInHierarchy();
}

// The tutorial is waiting for the player: its finger, mask or dialog is up. (A guide that is
// only queued waits for the pop-ups to close, so it must not hold the back button.)
bool GuideWaits() {
  for (keel::UIPanel* panel : keel::Engine::Current().GetUI().Panels().OpenPanels())
    if (panel->Level() == UILevel::CanvasPanel && Shown(panel)) return true;
  return false;
}

// The panel's own close button (the first shown one, depth first), if it can be pressed.
keel::Button* CloseButtonOf(keel::GameObject* object) {
  if (!object->ActiveSelf()) return nullptr;
  if (object->Name() == "CloseBtn" || object->Name() == "btnClose")
    if (auto* button = object->GetComponent<keel::Button>(); button && button->IsInteractable())
      return button;
  for (std::size_t i = 0; i < object->ChildCount(); ++i)
    if (keel::Button* found = CloseButtonOf(object->GetChild(i))) return found;
  return nullptr;
}

}  // namespace

bool BackButton::Press() {
  if (UIGM* gm = UIGM::Instance; gm && gm->IsGMPanelShown()) {
    // An open question is answered "no" first; the panel goes with the next press.
    if (gm->IsClearConfirmShown())
      gm->CancelClearData();
    else
      gm->HideGMPanel();
    return true;
  }
  if (GuideWaits()) return false;
  keel::UIPanel* top = nullptr;
  for (keel::UIPanel* panel : keel::Engine::Current().GetUI().Panels().OpenPanels())
    if (static_cast<int>(panel->Level()) > static_cast<int>(UILevel::Common) && Shown(panel))
      top = panel;
  if (top) {
    keel::Button* close = CloseButtonOf(top->GetGameObject());
    if (!close) return false;  // a panel without a way out (an advertisement counting down)
    close->onClick.Invoke();
    return true;
  }
  if (!Shown(GameEntry::UI()->GetUI<UImain>())) return false;
  GameEntry::UI()->OpenUI<QuitConfirmUI>(UILevel::PopUI);
  return true;
}

}  // namespace Oxbeam
