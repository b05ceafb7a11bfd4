// How a text is laid out in its widget, the same for drawing it and for checking that it fits:
// lines split at '\n' and, where the widget wraps, between words; at the size the player reads,
// shrunk while it would leave the widget, but never below the smallest size the player chose.
#pragma once

#include <string>
#include <vector>

#include "TextRasterizer.h"
#include "engine/Vector.h"

namespace keel {
class Text;
}

namespace Oxbeam::render {

struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

struct TextPiece {
  std::string text;
  keel::Color color;
};

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// What a text asks of its layout, in pixels: its size, the smallest size it may shrink to (at or
// above its size: it never shrinks), whether it may wrap, and where it sits in its rectangle.
struct TextFitting {
  float pixelSize = 0;
  float minPixelSize = 0;
  bool wrap = false;
  TextAlignment align = TextAlignment::Center;
  VerticalAlignment valign = VerticalAlignment::Middle;
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0;  // pixels, as the pieces are drawn side by side
};

struct TextBlock {
  int pixelSize = 0;
  float lineHeight = 0;
  std::vector<TextLine> lines;
  // False when even the smallest allowed size leaves the rectangle; the block is then laid out
  // at that size all the same.
  bool fits = true;
  // Each line's box as drawn in rect: its left, its bottom, its width and the line height.
  std::vector<PixelRect> Boxes(const PixelRect& rect, TextAlignment align,
                               VerticalAlignment valign) const;
};

// The text laid out in rect as fitting asks; an empty block when the size is too small to draw.
TextBlock LayOutText(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                     const TextFitting& fitting, TextRasterizer& text);

// An interface text's colour runs.
std::vector<TextPiece> PiecesOf(const keel::Text& text);
// What an interface text asks for at scale (pixels per unit of its widget) with the player's
// text size: its layout size times the text size, shrinking no further than the smallest
// readable size (keel::UISystem::kSmallestTextSize, or its own size if smaller) times the text
// size.
TextFitting FittingOf(const keel::Text& text, float scale, float textScale);

}  // namespace Oxbeam::render
