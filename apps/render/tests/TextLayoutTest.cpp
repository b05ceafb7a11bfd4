// Text layout: a text that fits keeps its size; one that does not wraps where its widget wraps,
// else shrinks to the largest size that fits, and never below its floor.
#include <gtest/gtest.h>

#include "TextLayout.h"

namespace Oxbeam::render {
namespace {

// Every character half a pixel size wide, lines one and a half sizes apart.
class FixedWidthText : public TextRasterizer {
 public:
  bool Start(std::string*) override { return true; }
  bool Ready() const override { return true; }
  bool SetFace(CjkFace) override { return false; }
  float LineHeight(int pixelSize) override { return 1.5f * static_cast<float>(pixelSize); }
  float Width(const std::string& text, int pixelSize) override {
    ++measures;
    return 0.5f * static_cast<float>(pixelSize * static_cast<int>(text.size()));
  }
  bool Render(const std::string&, int, TextBitmap*) override { return false; }
  int measures = 0;
};

TextFitting Fitting(float size, float floor, bool wrap = false) {
  TextFitting f;
  f.pixelSize = size;
  f.minPixelSize = floor;
  f.wrap = wrap;
  return f;
}

std::string Joined(const TextBlock& block) {
  std::string out;
  for (const TextLine& line : block.lines) {
    if (!out.empty()) out += "|";
    for (const TextPiece& piece : line.pieces) out += piece.text;
  }
  return out;
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsAndNoFurtherThanItsFloor) {
  FixedWidthText text;
  struct Case {
    const char* what;
    float width, height, size, floor;
    int expectSize;
    bool expectFits;
  };
  // "abcdefghij" is 5 x size wide, one line 1.5 x size tall.
  const Case cases[] = {
      {"fits as asked", 200, 60, 30, 20, 30, true},
      {"too wide: shrinks", 100, 60, 30, 10, 20, true},
      {"too tall: shrinks (a line box may lose 2 px of its empty edge)", 400, 30, 30, 10, 21, true},
      {"the floor holds", 100, 60, 30, 25, 25, false},
      {"a floor at its size: never shrinks", 100, 60, 30, 30, 30, false},
  };
  for (const Case& c : cases) {
    TextBlock block =
        LayOutText({{"abcdefghij", {}}}, {0, 0, c.width, c.height}, Fitting(c.size, c.floor), text);
    EXPECT_EQ(block.pixelSize, c.expectSize) << c.what;
    EXPECT_EQ(block.fits, c.expectFits) << c.what;
    ASSERT_EQ(block.lines.size(), 1u) << c.what;
  }
}

TEST(TextLayout, AWrappingTextBreaksBetweenWordsBeforeItShrinks) {
  FixedWidthText text;
  // Each word is 2.5 sizes wide with its space: two lines of 75 px at size 30.
  TextBlock block = LayOutText({{"aaaa bbbb", {}}}, {0, 0, 80, 100}, Fitting(30, 10, true), text);
  EXPECT_EQ(block.pixelSize, 30);
  EXPECT_EQ(Joined(block), "aaaa|bbbb") << "the space at the break is not drawn";
  EXPECT_TRUE(block.fits);
  // Too little height for two lines at 30 px (90 px): smaller, until one line holds both words
  // or two lines fit.
  block = LayOutText({{"aaaa bbbb", {}}}, {0, 0, 80, 60}, Fitting(30, 10, true), text);
  EXPECT_TRUE(block.fits);
  EXPECT_LT(block.pixelSize, 30);
  EXPECT_LE(block.lineHeight * static_cast<float>(block.lines.size()), 60 + 2);
}

TEST(TextLayout, AFittingTextIsMeasuredOnce) {
  FixedWidthText text;
  LayOutText({{"abc", {}}, {"def", {}}}, {0, 0, 500, 100}, Fitting(20, 10), text);
  EXPECT_EQ(text.measures, 2) << "one width per piece, no search";
}

TEST(TextLayout, LinesAreAlignedAndPlacedInTheirRectangle) {
  FixedWidthText text;
  TextBlock block = LayOutText({{"ab\nabcd", {}}}, {10, 20, 100, 200}, Fitting(20, 20), text);
  ASSERT_EQ(block.lines.size(), 2u);
  std::vector<PixelRect> left =
      block.Boxes({10, 20, 100, 200}, TextAlignment::Left, VerticalAlignment::Top);
  EXPECT_FLOAT_EQ(left[0].x, 10);
  EXPECT_FLOAT_EQ(left[0].y, 220 - 30) << "the first line under the top edge";
  EXPECT_FLOAT_EQ(left[1].y, 220 - 60);
  std::vector<PixelRect> right =
      block.Boxes({10, 20, 100, 200}, TextAlignment::Right, VerticalAlignment::Bottom);
  EXPECT_FLOAT_EQ(right[1].x + right[1].w, 110);
  EXPECT_FLOAT_EQ(right[1].y, 20) << "the last line on the bottom edge";
  std::vector<PixelRect> centre =
      block.Boxes({10, 20, 100, 200}, TextAlignment::Center, VerticalAlignment::Middle);
  EXPECT_FLOAT_EQ(centre[0].x, 10 + (100 - 20) / 2.0f);
  EXPECT_FLOAT_EQ(centre[0].y + centre[0].h, 120 + 30) << "the block centred";
}

}  // namespace
}  // namespace Oxbeam::render
