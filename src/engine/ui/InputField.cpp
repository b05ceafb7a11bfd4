// Text entry state; the interface system keeps which field has the focus.
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace keel {

// Holds the text of an entry field and moves the focus between fields. Typing and deleting both
// end in SetText, which applies the limit, updates the label and tells listeners, in that order.
// Focus is recorded twice, in the field's own flag and in the interface system, so clicking and
// EndEdit change both.
void InputField::Load(const Json& fields) {
  Selectable::Load(fields);
  text_ = JsonString(fields, "text", text_);
  characterLimit = JsonInt(fields, "characterLimit", characterLimit);
  textPath = JsonString(fields, "textObject", textPath);
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  UISystem& ui = GetEngine().GetUI();
  // The previous field finishes first, so its onEndEdit listeners run before this field takes the
  // focus.
  if (ui.FocusedField() && ui.FocusedField() != this) ui.FocusedField()->EndEdit();
  focused_ = true;
  ui.SetFocusedField(this);
}

namespace {
// Cuts the text after a number of characters (not bytes), never inside a character.
void LimitCharacters(std::string& text, int limit) {
  if (limit <= 0) return;
  int count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
    // With limit 2, "aéb" is cut at byte 3, the start of "b", leaving "aé".
    if (count++ == limit) {
      text.resize(i);
      return;
    }
  }
}
}  // namespace

void InputField::SetText(std::string text) {
  LimitCharacters(text, characterLimit);
  // Compared after the cut, so typing into a full field raises no change event.
  if (text == text_) return;
  text_ = std::move(text);
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::Type(const std::string& characters) {
  if (focused_) SetText(text_ + characters);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  std::string t = text_;
  // Drop one whole UTF-8 character.
  std::size_t cut = t.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
  t.resize(cut);
  SetText(t);
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the listeners run, so a nested EndEdit returns at once.
  focused_ = false;
  UISystem& ui = GetEngine().GetUI();
  if (ui.FocusedField() == this) ui.SetFocusedField(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::ShowText() {
  if (!GetGameObject()) return;
  if (GameObject* label = GetGameObject()->Find(textPath))
    if (auto* t = label->GetComponent<Text>()) t->SetText(text_);
}

}  // namespace keel
