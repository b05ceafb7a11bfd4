// Every text of every language column can be drawn with the fonts the desktop loads: no
// character falls through to a missing-glyph box.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FontChain.h"
#include "FontLocator.h"
#include "core/LocalizationManager.h"
#include "engine/Json.h"

namespace Oxbeam::render {
namespace {

// The language each column is shown in, for the CJK face it is drawn with.
const std::vector<std::pair<std::string, LanguageCode>> kColumns = {
    {"English", LanguageCode::English},
    {"Chinese", LanguageCode::ChineseSimplified},
    {"ChineseTraditional", LanguageCode::ChineseTraditional},
    {"German", LanguageCode::German},
    {"Spanish", LanguageCode::Spanish},
    {"French", LanguageCode::French},
    {"Indonesian", LanguageCode::Indonesian},
    {"Italian", LanguageCode::Italian},
    {"Japanese", LanguageCode::Japanese},
    {"Korean", LanguageCode::Korean},
    {"Portuguese", LanguageCode::Portuguese},
    {"Russian", LanguageCode::Russian},
    {"Thai", LanguageCode::Thai},
    {"Turkish", LanguageCode::Turkish},
    {"Vietnamese", LanguageCode::Vietnamese},
};

std::string Hex(const std::u32string& cps) {
  std::string out;
  for (char32_t cp : cps) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X ", static_cast<unsigned>(cp));
    out += buf;
  }
  return out;
}

class GlyphCoverage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
  void TearDown() override {
    TTF_Quit();
    ReleaseFontLookups();
  }
};

TEST_F(GlyphCoverage, EveryLanguageColumnAndLanguageNameIsDrawable) {
  std::ifstream in(std::string(OXBEAM_DEFAULT_ASSETS) + "/JsonData/Localization.json");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  keel::Json table = keel::Json::parse(text.str());
  ASSERT_TRUE(table.is_array());
  std::size_t checked = 0;
  for (const auto& [column, language] : kColumns) {
    FontChain fonts;
    std::string problem;
    ASSERT_TRUE(fonts.Init(FaceForLanguage(static_cast<int>(language)), &problem)) << problem;
    for (const keel::Json& row : table) {
      std::string cell = keel::JsonString(row, column.c_str());
      std::u32string missing;
      fonts.Runs(cell, 24, &missing);
      EXPECT_TRUE(missing.empty()) << column << " of " << keel::JsonString(row, "Key") << ": "
                                   << cell << " lacks " << Hex(missing);
      checked += !cell.empty();
    }
    // The language choice shows every language by its own name, in the face of the current one.
    for (const LocalizationManager::Choice& choice : LocalizationManager::Choices()) {
      std::u32string missing;
      fonts.Runs(choice.ownName, 24, &missing);
      EXPECT_TRUE(missing.empty())
          << choice.ownName << " in the " << column << " face lacks " << Hex(missing);
    }
  }
  EXPECT_GT(checked, 1000u);
}

// The signs drawn on sprites (a tick, a cross, an arrow) tell states apart without colour: each
// is drawable, in every face, or the state falls back to a missing-glyph box.
TEST_F(GlyphCoverage, EverySignOnASpriteIsDrawable) {
  std::vector<std::pair<std::string, std::string>> signs;  // sprite, glyph
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(OXBEAM_DEFAULT_ASSETS) + "/Atlases")) {
    std::ifstream in(entry.path());
    keel::Json atlas = keel::Json::parse(in);
    for (const auto& [name, sprite] : atlas["sprites"].items()) {
      if (std::string glyph = keel::JsonString(sprite, "glyph"); !glyph.empty())
        signs.emplace_back(name, glyph);
      for (const keel::Json& layer : sprite.value("layers", keel::Json::array()))
        if (std::string glyph = keel::JsonString(layer, "glyph"); !glyph.empty())
          signs.emplace_back(name, glyph);
    }
  }
  ASSERT_FALSE(signs.empty());
  for (CjkFace face : {CjkFace::Japanese, CjkFace::Korean, CjkFace::SimplifiedChinese,
                       CjkFace::TraditionalChinese}) {
    FontChain fonts;
    std::string problem;
    ASSERT_TRUE(fonts.Init(face, &problem)) << problem;
    for (const auto& [sprite, glyph] : signs) {
      std::u32string missing;
      fonts.Runs(glyph, 24, &missing);
      EXPECT_TRUE(missing.empty()) << sprite << "'s " << glyph << " lacks " << Hex(missing);
    }
  }
}

}  // namespace
}  // namespace Oxbeam::render
