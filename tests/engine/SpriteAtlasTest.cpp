// Sprite recipes with layers: boxes, colours, polygon corners and glyphs as the atlas gives
// them, and what a broken layer falls back to.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Assets.h"
#include "engine/ui/SpriteAtlas.h"
#include "support/TempDir.h"

namespace keel {
namespace {

// Writes a small atlas file into a temporary folder, loads it through Assets and checks how each
// layer entry was read. Well-formed layers must keep their values, and left-out fields take
// defaults. Damaged parts are dropped one at a time, so a bad box or corner does not cost the
// layer, nor a bad layer the sprite.
TEST(SpriteAtlasLayers, LayersKeepTheirBoxesCornersAndGlyphsAndBrokenPartsFallBack) {
  Oxbeam::testing::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "Atlases");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before the atlas is loaded.
  std::ofstream(dir.Path() / "Atlases" / "Test.json") << R"({"name": "Test", "sprites": {
    "plain": {"shape": "circle", "color": "#FF0000FF"},
    "log": {"shape": "rect", "color": "#00000000", "layers": [
      {"shape": "roundRect", "rect": [0.1, 0.2, 0.5, 0.4], "color": "#8D5A2BFF",
       "border": "#5D3A1AFF", "radius": 0.3},
      {"shape": "polygon", "rect": [0, 0, 1, 1], "color": "#E8C58E",
       "points": [[0, 0], [1, 0], [0.5, 1]]},
      {"shape": "rect", "glyph": "$", "glyphColor": "#7A5200", "glyphSize": 0.75},
      {"shape": "rect", "rect": [0.1, "wide", 0.5, 0.4], "points": [[0, 0], "corner", [1, 1]]},
      "not a layer"]}}})";
  Assets assets(dir.Path());
  std::unique_ptr<SpriteAtlas> atlas = SpriteAtlas::Load(assets, "Test");
  ASSERT_NE(atlas, nullptr);

  EXPECT_TRUE(atlas->GetSprite("plain")->layers.empty());
  const Sprite* log = atlas->GetSprite("log");
  ASSERT_NE(log, nullptr);
  // The list has five entries; the bare string at its end is dropped, which leaves 4.
  ASSERT_EQ(log->layers.size(), 4u) << "an entry that is no object is no layer";

  const SpriteLayer& bark = log->layers[0];
  EXPECT_EQ(bark.shape, "roundRect");
  EXPECT_FLOAT_EQ(bark.x, 0.1f);
  EXPECT_FLOAT_EQ(bark.y, 0.2f);
  EXPECT_FLOAT_EQ(bark.w, 0.5f);
  EXPECT_FLOAT_EQ(bark.h, 0.4f);
  EXPECT_FLOAT_EQ(bark.radius, 0.3f);
  // 0x5D is 93, so red is 93 / 255, about 0.365.
  EXPECT_NEAR(bark.border.r, 0x5D / 255.0f, 1e-4f);

  const SpriteLayer& end = log->layers[1];
  ASSERT_EQ(end.points.size(), 3u);
  EXPECT_FLOAT_EQ(end.points[2].x, 0.5f);
  EXPECT_FLOAT_EQ(end.points[2].y, 1.0f);
  EXPECT_FLOAT_EQ(end.color.a, 1.0f) << "#RRGGBB is opaque";

  const SpriteLayer& coin = log->layers[2];
  EXPECT_EQ(coin.glyph, "$");
  EXPECT_FLOAT_EQ(coin.glyphSize, 0.75f);
  // Checks the default: the entry has no "rect", so its width is the full 1.
  EXPECT_FLOAT_EQ(coin.w, 1.0f) << "no box: the whole sprite";

  const SpriteLayer& broken = log->layers[3];
  // Only the second number is bad, yet the 0.4 given for the height is not used either: y is 0 and
  // h is 1.
  EXPECT_FLOAT_EQ(broken.y, 0.0f) << "a box with a non-number is ignored as a whole";
  EXPECT_FLOAT_EQ(broken.h, 1.0f);
  // Of three corners the middle one is a string; the two good ones remain.
  EXPECT_EQ(broken.points.size(), 2u) << "a corner that is no pair is skipped";
}

}  // namespace
}  // namespace keel
