// Fade-in, typing and the two-tap rule of the guide's dialog.
#include "guide/UIDialog.h"

#include <cmath>

#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

// Shows one message at a time: opening fades the box in, the end of the fade starts the typing,
// and the end of the typing marks the message complete. Taps are polled each frame and either
// finish the typing or set CanNext. Missing widgets are tolerated, so the sequence still reaches
// completion without a box or a text.
void UIDialog::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIDialogData>(uiData);
  if (keel::GameObject* box = Widget("Dialog")) Dialog = box->GetComponent<keel::CanvasGroup>();
  if (keel::GameObject* msg = Widget("Dialog/txtMsg")) txtMsg = msg->GetComponent<keel::Text>();
  next_ = Widget("Dialog/Next");
  if (next_) next_->SetActive(false);
}

void UIDialog::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  auto show = [this] { ShowMsg(data_->Key); };
  if (!Dialog) {
    show();
    return;
  }
  // The tween captures the component itself, not the member, which ClearUIComponents sets to null.
  keel::CanvasGroup* box = Dialog;
  box->alpha = 0;
  fade_ = keel::To([box] { return box->alpha; }, [box](float a) { box->alpha = a; }, 1.0f,
                   kFadeSeconds);
  fade_->SetEase(keel::Ease::Linear).SetUpdate(true).SetOwner(this).OnComplete(show);
}

// The previous typing is killed first, so it cannot write over the new text or mark it complete.
// Without a localization manager the key itself is shown.
void UIDialog::ShowMsg(const std::string& key) {
  if (msgSpeed) msgSpeed->Kill();
  msgSpeed.reset();
  IsComplete = false;
  CanNext = false;
  if (next_) next_->SetActive(false);
  LocalizationManager* localization = GameEntry::Localization();
  std::string message = localization ? localization->GetValue(key) : key;
  if (!txtMsg) {
    Completed(message);
    return;
  }
  keel::Text* text = txtMsg;
  text->SetText("");
  auto length = static_cast<float>(keel::Text::VisibleLength(message));
  // Speed is the whole duration, not a rate: 10 visible characters over 2 seconds give 2.75 after
  // 0.55 seconds, floored to 2 shown.
  msgSpeed = keel::DoValue(0, length, Speed, [text, message](float shown) {
    text->SetText(keel::Text::VisiblePrefix(message, static_cast<std::size_t>(std::floor(shown))));
  });
  msgSpeed->SetEase(keel::Ease::Linear).SetUpdate(true).SetOwner(this).OnComplete([this, message] {
    Completed(message);
  });
}

void UIDialog::Completed(const std::string& message) {
  if (txtMsg) txtMsg->SetText(message);
  IsComplete = true;
  if (next_) next_->SetActive(true);
}

void UIDialog::Update() {
  if (!GetEngine().GetInput().GetPointerDown()) return;
  // The order matters: the tap that completes a message does not also let the guide go on.
  if (IsComplete) CanNext = true;
  if (msgSpeed && msgSpeed->IsActive()) {
    // Moved out of the member so that the tween outlives its own completion callback and the next
    // tap finds no typing left.
    keel::TweenPtr typing = std::move(msgSpeed);
    typing->Complete();
  }
}

void UIDialog::OnClose() {
  UIBase::OnClose();
  // A fade left running would start typing on a closed dialog when it ended.
  if (fade_) fade_->Kill();
  if (msgSpeed) msgSpeed->Kill();
  msgSpeed.reset();
}

void UIDialog::ClearUIComponents() {
  Dialog = nullptr;
  txtMsg = nullptr;
  next_ = nullptr;
}

}  // namespace Oxbeam
