// The fitting size is the largest whole pixel size from the asked size down to the floor at which
// every line is within the rectangle's width and the block within its height; a text that fits
// at its asked size (nearly every one) is measured once.
#include "TextLayout.h"

#include <algorithm>
#include <cmath>

#include "LineBreaks.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam::render {
namespace {

constexpr int kSmallestDrawn = 4;   // pixels: below this nothing is drawn
constexpr float kTolerance = 0.5f;  // pixels a line may stick out by rounding alone
constexpr float kLineSlack = 2.0f;  // pixels of a line box's empty top and bottom that may go

std::vector<std::vector<TextPiece>> SplitLines(const std::vector<TextPiece>& pieces) {
  std::vector<std::vector<TextPiece>> lines(1);
  for (const TextPiece& piece : pieces) {
    std::size_t start = 0;
    while (true) {
      std::size_t nl = piece.text.find('\n', start);
      std::string part = piece.text.substr(start, nl == std::string::npos ? nl : nl - start);
      if (!part.empty()) lines.back().push_back({part, piece.color});
      if (nl == std::string::npos) break;
      lines.emplace_back();
      start = nl + 1;
    }
  }
  return lines;
}

// Spaces where a wrapped line ends are not drawn.
void TrimEnd(std::vector<TextPiece>& line) {
  while (!line.empty()) {
    std::string& t = line.back().text;
    t.erase(t.find_last_not_of(' ') + 1);
    if (!t.empty()) return;
    line.pop_back();
  }
}

TextBlock LayOutAt(const std::vector<std::vector<TextPiece>>& split, int size,
                   const PixelRect& rect, bool wrap, TextRasterizer& text) {
  TextBlock block;
  block.pixelSize = size;
  block.lineHeight = text.LineHeight(size);
  auto width = [&text, size](const std::string& s) { return text.Width(s, size); };
  for (const auto& line : split) {
    std::vector<std::vector<TextPiece>> parts;
    if (wrap)
      parts = WrapLine(line, rect.w, width);
    else
      parts.push_back(line);
    for (auto& part : parts) {
      if (wrap) TrimEnd(part);
      TextLine out;
      for (const TextPiece& piece : part) out.width += width(piece.text);
      out.pieces = std::move(part);
      block.lines.push_back(std::move(out));
    }
  }
  float widest = 0;
  for (const TextLine& line : block.lines) widest = std::max(widest, line.width);
  // Each line's bitmap is centred in its line box; descenders and accents reach its edges.
  float tall = block.lineHeight * static_cast<float>(block.lines.size());
  block.fits = widest <= rect.w + kTolerance && tall <= rect.h + kLineSlack;
  return block;
}

}  // namespace

std::vector<PixelRect> TextBlock::Boxes(const PixelRect& rect, TextAlignment align,
                                        VerticalAlignment valign) const {
  std::vector<PixelRect> boxes;
  float height = lineHeight * static_cast<float>(lines.size());
  float top = valign == VerticalAlignment::Top      ? rect.y + rect.h
              : valign == VerticalAlignment::Bottom ? rect.y + height
                                                    : rect.y + rect.h / 2 + height / 2;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    float w = lines[i].width;
    float x = align == TextAlignment::Left    ? rect.x
              : align == TextAlignment::Right ? rect.x + rect.w - w
                                              : rect.x + (rect.w - w) / 2;
    boxes.push_back({x, top - lineHeight * static_cast<float>(i + 1), w, lineHeight});
  }
  return boxes;
}

TextBlock LayOutText(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                     const TextFitting& fitting, TextRasterizer& text) {
  int size = static_cast<int>(std::lround(fitting.pixelSize));
  if (size < kSmallestDrawn || text.LineHeight(size) <= 0) return {};
  std::vector<std::vector<TextPiece>> split = SplitLines(pieces);
  TextBlock asked = LayOutAt(split, size, rect, fitting.wrap, text);
  int floor = std::max(kSmallestDrawn, static_cast<int>(std::ceil(fitting.minPixelSize - 1e-3f)));
  if (asked.fits || floor >= size) return asked;
  // The largest size that fits: a smaller text never needs more room than a larger one.
  TextBlock best = LayOutAt(split, floor, rect, fitting.wrap, text);
  if (!best.fits) return best;
  int low = floor, high = size;  // low fits, high does not
  while (high - low > 1) {
    int mid = (low + high) / 2;
    TextBlock tried = LayOutAt(split, mid, rect, fitting.wrap, text);
    if (tried.fits) {
      low = mid;
      best = std::move(tried);
    } else {
      high = mid;
    }
  }
  return best;
}

std::vector<TextPiece> PiecesOf(const keel::Text& text) {
  std::vector<TextPiece> pieces;
  for (const keel::TextRun& run : text.Runs()) pieces.push_back({run.text, run.color});
  return pieces;
}

TextFitting FittingOf(const keel::Text& text, float scale, float textScale) {
  TextFitting f;
  f.pixelSize = text.fontSize * scale * textScale;
  f.minPixelSize = std::min(text.fontSize, keel::UISystem::kSmallestTextSize) * scale * textScale;
  f.wrap = text.wrap;
  f.align = text.alignment == keel::TextAlign::Left    ? TextAlignment::Left
            : text.alignment == keel::TextAlign::Right ? TextAlignment::Right
                                                       : TextAlignment::Center;
  f.valign = text.verticalAlignment == keel::TextVerticalAlign::Top ? VerticalAlignment::Top
             : text.verticalAlignment == keel::TextVerticalAlign::Bottom
                 ? VerticalAlignment::Bottom
                 : VerticalAlignment::Middle;
  return f;
}

}  // namespace Oxbeam::render
