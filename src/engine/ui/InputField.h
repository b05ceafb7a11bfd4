// A text entry: pressing it focuses it; typed text goes to the focused field; ending the edit
// tells the listeners. The text is shown in its child text widget.
#pragma once

#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace keel {

class InputField : public Selectable {
 public:
  void Load(const Json& fields) override;
  void Awake() override { ShowText(); }
  void OnPointerClick(const PointerEvent&) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }
  // Typed characters (from the front-end) and the end of editing (enter or focus lost).
  void Type(const std::string& characters);
  void Backspace();
  void EndEdit();

  int characterLimit = 0;  // 0: no limit
  std::string textPath = "Text";
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;

 private:
  void ShowText();
  std::string text_;
  bool focused_ = false;
};

}  // namespace keel
