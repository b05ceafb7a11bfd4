// A drawn text with rich-text colour tags: "<color=red>12</color> left" is two runs, the first
// red. Tags that are not colour tags stay in the text as written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace keel {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextRun {
  std::string text;
  Color color;
};

class Text : public Graphic {
 public:
  void Load(const Json& fields) override;

  const std::string& GetText() const { return text_; }
  // A text kept elsewhere is copied into this one's room, which a text of the same length or
  // shorter fits without a new allocation.
  void SetText(const std::string& text) { text_ = text; }
  void SetText(std::string&& text) { text_ = std::move(text); }
  // The text without its colour tags.
  std::string PlainText() const;
  // The text cut into runs of one colour each (the widget's colour outside any tag).
  std::vector<TextRun> Runs() const;

  float fontSize = 24;
  TextAlign alignment = TextAlign::Center;
  TextVerticalAlign verticalAlignment = TextVerticalAlign::Middle;
  // Lines longer than the widget is wide break between words (and between CJK characters).
  bool wrap = false;

  // Named colours as rich text knows them, or "#RRGGBB[AA]".
  static std::optional<Color> ParseTagColor(const std::string& value);
  // Characters (code points) a reader sees in rich text, and the rich text cut after the first
  // count of them with its tags whole, for texts that type themselves out.
  static std::size_t VisibleLength(const std::string& rich);
  static std::string VisiblePrefix(const std::string& rich, std::size_t count);

 private:
  std::string text_;
};

}  // namespace keel
