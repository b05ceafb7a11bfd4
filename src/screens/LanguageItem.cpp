// A language row: its own name on a button that picks it.
#include "screens/LanguageItem.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {

// Runs a pooled row whose button reports a language code. Awake adds one listener to the button,
// Init supplies the code, callback and label for each use, and OnRecycle drops the callback.
// SetChosen changes only this row's look, so the caller has to unmark the previous choice itself.
void LanguageItem::Awake() {
  PoolObj::Awake();
  if (auto* button = GetComponent<keel::Button>())
    button->onClick.AddListener([this] {
      // Callback and code are read at the press, so one listener serves whatever language Init
      // last set.
      if (onPick_) onPick_(code_);
    });
  else
    keel::Log::Error("LanguageItem has no button");
}

void LanguageItem::OnRecycle() {
  // Frees whatever the callback captured. The listener stays on the button but does nothing until
  // the next Init.
  onPick_ = nullptr;
}

void LanguageItem::Init(const LocalizationManager::Choice& choice,
                        std::function<void(LanguageCode)> onPick) {
  code_ = choice.code;
  onPick_ = std::move(onPick);
  // One row per language, each findable by its code ("Language40").
  GetGameObject()->SetName("Language" + std::to_string(static_cast<int>(code_)));
  keel::GameObject* label = GetGameObject()->Find("Label");
  if (auto* text = label ? label->GetComponent<keel::Text>() : nullptr)
    text->SetText(choice.ownName);
  // A reused row may still carry the chosen look from its last use.
  SetChosen(false);
}

void LanguageItem::SetChosen(bool chosen) {
  if (auto* image = GetComponent<keel::Image>())
    image->SetSprite(GetEngine().GetUI().FindSprite(chosen ? "Img_btn_green" : "Img_btn_grey"));
  if (keel::GameObject* mark = GetGameObject()->Find("Chosen")) mark->SetActive(chosen);
}

KEEL_REGISTER_COMPONENT(LanguageItem);

}  // namespace Oxbeam
