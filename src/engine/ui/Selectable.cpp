// Interaction as the groups above allow it.
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace keel {

bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const GameObject* o = GetGameObject(); o; o = o->Parent())
    for (const CanvasGroup* g : o->GetComponents<CanvasGroup>())
      if (g->Enabled() && !g->interactable) return false;
  return true;
}

}  // namespace keel
