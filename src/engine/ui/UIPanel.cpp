// Showing and hiding a panel is activating and deactivating its object.
#include "engine/ui/UIPanel.h"

#include "engine/GameObject.h"

namespace keel {

void UIPanel::OnShow() {
  GetGameObject()->SetActive(true);
}

void UIPanel::OnHide() {
  GetGameObject()->SetActive(false);
}

}  // namespace keel
