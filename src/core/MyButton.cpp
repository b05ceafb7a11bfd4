// Hold timing reads game time; the feedback listens on the click or on the repeat event.
#include "core/MyButton.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/PlayerSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"

namespace Oxbeam {

// Plays a sound and an optional shrink on a click, or repeats an action while the button is held.
// OnEnable wires one of the two modes and OnDisable undoes the same one, so IsLongPrassButton must
// not change in between. In hold mode Press fires once and starts the timer, Update fires the
// repeats, and the feedback runs with each of them.
void MyButton::Load(const keel::Json& fields) {
  ClipName = keel::JsonString(fields, "ClipName", ClipName);
  animType =
      keel::JsonString(fields, "AnimType", "None") == "Scale" ? AnimType::Scale : AnimType::None;
  IsLongPrassButton = keel::JsonBool(fields, "IsLongPrassButton", IsLongPrassButton);
}

float MyButton::Now() const {
  return static_cast<float>(GetEngine().GetTime().time);
}

void MyButton::OnEnable() {
  defaultScale = GetTransform().LocalScale();
  button_ = GetComponent<keel::Button>();
  if (IsLongPrassButton) {
    feedbackId_ = onLongPrass.AddListener([this] { ClickFeedback(); });
    if (button_) {
      downId_ = button_->onDown.AddListener([this](const keel::PointerEvent&) { Press(); });
      exitId_ = button_->onExit.AddListener([this](const keel::PointerEvent&) { isClick = false; });
    }
  } else if (button_) {
    feedbackId_ = button_->onClick.AddListener([this] { ClickFeedback(); });
  }
}

void MyButton::OnDisable() {
  isClick = false;
  if (IsLongPrassButton) {
    onLongPrass.RemoveListener(feedbackId_);
    if (button_) {
      button_->onDown.RemoveListener(downId_);
      button_->onExit.RemoveListener(exitId_);
    }
  } else if (button_) {
    button_->onClick.RemoveListener(feedbackId_);
  }
  feedbackId_ = downId_ = exitId_ = 0;
}

void MyButton::ClickFeedback() {
  if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound(ClipName, false, nullptr);
  if (animType != AnimType::Scale || PlayerSettings::ReducedMotion()) return;
  keel::Transform& t = GetTransform();
  // A click during a running shrink would otherwise start from a half-shrunk size. Two Yoyo loops
  // of 0.1 s go down to 85% and back.
  keel::Kill(&t);
  t.SetLocalScale(defaultScale);
  keel::DoScale(t, defaultScale * 0.85f, 0.1)
      ->SetEase(keel::Ease::Linear)
      .SetLoops(2, keel::LoopType::Yoyo);
}

void MyButton::Press() {
  if (!IsLongPrassButton || (button_ && !button_->IsInteractable())) return;
  isClick = true;
  interval = kFirstInterval;
  clickTime = Now();
  OnLongPrass();
}

void MyButton::OnLongPrass() {
  onLongPrass.Invoke();
}

void MyButton::Update() {
  if (!IsLongPrassButton) return;
  // The release is read from the input, not from the button, so it ends the hold wherever the
  // pointer is.
  if (GetEngine().GetInput().GetPointerUp()) {
    isClick = false;
    return;
  }
  // Frame times add up with rounding; a hair short of the interval counts as reached.
  while (isClick && Now() - clickTime >= interval - 1e-4f) {
    OnLongPrass();
    // Restarting from the current time leaves nothing elapsed, so a long frame gives one repeat,
    // not a burst.
    clickTime = Now();
    float next = interval - 0.1f;
    // From 0.3 the next wait is 0.2; from 0.2 it would be 0.1, which the limit turns into 0.05,
    // and there it stays.
    interval = next <= 0.1f + 1e-4f ? kFastInterval : next;
  }
}

KEEL_REGISTER_COMPONENT(MyButton);

}  // namespace Oxbeam
