// A drawn text with rich-text colour tags: "<color=red>12</color> left" is two runs, the first
// red. Tags that are not colour tags stay in the text as written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace keel {

enum class TextAlign { Left, Center, Right };

struct TextRun {
  std::string text;
  Color color;
};

class Text : public Graphic {
 public:
  void Load(const Json& fields) override;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The text without its colour tags.
  std::string PlainText() const;
  // The text cut into runs of one colour each (the widget's colour outside any tag).
  std::vector<TextRun> Runs() const;

  float fontSize = 24;
  TextAlign alignment = TextAlign::Center;

  // Named colours as rich text knows them, or "#RRGGBB[AA]".
  static std::optional<Color> ParseTagColor(const std::string& value);

 private:
  std::string text_;
};

}  // namespace keel
