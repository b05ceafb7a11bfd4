// Shows its key's text at start and again at every language change.
#include "core/LocalizationText.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

// Looks the key up in the saved or device language and writes the result to the Text on the same
// object. OnEnable fills it only until Start has run; from then on the LanguageChanged event
// refreshes it, until OnDestroy drops the registration.
void LocalizationText::OnEnable() {
  if (!started_) ShowText();
}

void LocalizationText::Start() {
  if (!GameEntry::Localization()) return;
  started_ = true;
  ShowText();
  if (EventManager* bus = GameEntry::Event()) {
    bus->Register(EventID::LanguageChanged, this, [this](int, const EventParams&) { ShowText(); });
    registered_ = true;
  }
}

void LocalizationText::OnDestroy() {
  if (!registered_) return;
  if (EventManager* bus = GameEntry::Event()) bus->UnRegister(EventID::LanguageChanged, this);
  registered_ = false;
}

void LocalizationText::ChangeKey(const std::string& key) {
  Key = key;
  ShowText();
}

void LocalizationText::ShowText() {
  LocalizationManager* loc = GameEntry::Localization();
  if (!loc) return;
  // Overwritten on each call, so a Language set from outside has no effect on the text shown.
  Language = LocalizationManager::SavedOrDeviceLanguage();
  if (auto* text = GetComponent<keel::Text>()) text->SetText(loc->GetValue(Key, Language));
}

KEEL_REGISTER_COMPONENT(LocalizationText);

}  // namespace Oxbeam
