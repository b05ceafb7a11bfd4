// What the interface painter asks of a text back-end: how wide a string is, how far apart lines
// are, and the string drawn white on clear pixels. The desktop draws with its own fonts; the
// browser draws with the page's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Oxbeam::render {

// Which face of the CJK fonts: the Han characters of each language look as its readers expect
// them.
enum class CjkFace { Japanese = 0, Korean = 1, SimplifiedChinese = 2, TraditionalChinese = 3 };

// The face that shows a language's texts (a language code of the game's language table).
CjkFace FaceForLanguage(int languageCode);

// Appends the code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

// A drawn string: width x height pixels, rows from the top, four bytes a pixel (RGBA), white
// where the text is, its coverage in the alpha.
struct TextBitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;

  // Finds the fonts; false with the reason when texts cannot be drawn.
  virtual bool Start(std::string* problem) = 0;
  // True once texts can be drawn.
  virtual bool Ready() const = 0;
  // Switches the CJK face; true when it changed (what was drawn must be drawn again).
  virtual bool SetFace(CjkFace face) = 0;
  // Pixels from one line's top to the next line's at this pixel size.
  virtual float LineHeight(int pixelSize) = 0;
  // The string's width in pixels as Render would draw it.
  virtual float Width(const std::string& text, int pixelSize) = 0;
  // The string drawn; false when nothing can be drawn.
  virtual bool Render(const std::string& text, int pixelSize, TextBitmap* out) = 0;
};

}  // namespace Oxbeam::render
