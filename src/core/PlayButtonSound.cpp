// Binds itself to the object's button.
#include "core/PlayButtonSound.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Oxbeam {

// Ties a fixed sound to the click event of the button on the same object, once, in Awake. With no
// button nothing is bound; with no audio service playOnclick does nothing.
void PlayButtonSound::Awake() {
  if (auto* button = GetComponent<keel::Button>()) {
    button->onClick.AddListener(this, [this] { playOnclick(); });
  }
}

void PlayButtonSound::playOnclick() {
  if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound("TX_Sn_button", false, nullptr);
}

KEEL_REGISTER_COMPONENT(PlayButtonSound);

}  // namespace Oxbeam
