// Dialog texts break into lines between words and between CJK characters, never before the
// punctuation that ends a clause, and keep their colours.
#include <gtest/gtest.h>

#include "LineBreaks.h"
#include "ThaiBreaker.h"

namespace Oxbeam::render {
namespace {

// Ten pixels a character.
float Width(const std::string& text) {
  float n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 10.0f : 0.0f;
  return n;
}

std::vector<std::string> Lines(const std::vector<TextPiece>& pieces, float maxWidth) {
  std::vector<std::string> lines;
  for (const auto& line : WrapLine(pieces, maxWidth, Width)) {
    std::string text;
    for (const TextPiece& p : line) text += p.text;
    lines.push_back(text);
  }
  return lines;
}

TEST(LineBreaks, BreakBetweenWordsAndWideCharactersOnly) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const keel::Color white{};
  for (const Case& c : {
           Case{"Tap the timber yard", 100, {"Tap the ", "timber ", "yard"}},
           Case{"Tap the timber yard", 1000, {"Tap the timber yard"}},
           Case{"伐木工砍倒树木，运输车", 80, {"伐木工砍倒树木，", "运输车"}},
           Case{"伐木工砍倒树木，运输车", 70, {"伐木工砍倒树", "木，运输车"}},
           Case{"伐木工砍倒树，木", 60, {"伐木工砍倒", "树，木"}},
           Case{"先建造木材采集区Timber Yard", 100, {"先建造木材采集区", "Timber ", "Yard"}},
           Case{"Shipwright", 40, {"Shipwright"}},
       })
    EXPECT_EQ(Lines({{c.text, white}}, c.width), c.lines) << c.text;
}

// Thai has no spaces between words; lines break between its words, never inside one (and so
// never between a letter and the vowel or tone mark written over it).
TEST(LineBreaks, ThaiBreaksBetweenWords) {
  ASSERT_TRUE(ThaiBreaker::Available()) << "scripts/setup installs libthai";
  EXPECT_EQ(BreakUnits("สร้างลานไม้"), (std::vector<std::string>{"สร้าง", "ลาน", "ไม้"}));
  EXPECT_EQ(BreakUnits("อัปเกรด ลานไม้"), (std::vector<std::string>{"อัปเกรด ", "ลาน", "ไม้"}));
  const keel::Color white{};
  // 10 pixels a code point, marks included: "สร้าง" is 5 wide, "ลาน" 3, "ไม้" 3.
  EXPECT_EQ(Lines({{"สร้างลานไม้", white}}, 80), (std::vector<std::string>{"สร้างลาน", "ไม้"}));
}

TEST(LineBreaks, ColouredPiecesKeepTheirColoursAcrossLines) {
  const keel::Color white{1, 1, 1, 1}, red{1, 0, 0, 1};
  auto lines = WrapLine({{"Go to the ", white}, {"timber yard", red}}, 80, Width);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1][0].text, "the ");
  EXPECT_EQ(lines[1][0].color, white);
  EXPECT_EQ(lines[2][0].text, "timber ");
  EXPECT_EQ(lines[2][0].color, red);
  EXPECT_EQ(lines[3][0].text, "yard");
  EXPECT_EQ(lines[3][0].color, red);
}

}  // namespace
}  // namespace Oxbeam::render
