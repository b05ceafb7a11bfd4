// Sprites: every sprite the scene and the panel assets name exists in an atlas, and the atlas
// manager's lookups and its error for a missing atlas.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "core/AtlasManager.h"
#include "core/GameEntry.h"
#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Two ways of reaching sprites are checked against a launched game. The first test gathers sprite
// names from the JSON of the Main scene and of each panel asset, then looks each one up in the UI
// system. The second asks the atlas manager directly, then removes an entry from its list to reach
// the error path.
class Atlases : public testing::GameFixture {};

TEST_F(Atlases, EverySpriteNamedInTheSceneAndPanelsExists) {
  Launch();
  std::set<std::string> named;
  // The lambda calls itself through walk, so it needs a named std::function and a capture by
  // reference.
  std::function<void(const keel::Json&)> walk = [&](const keel::Json& node) {
    if (node.is_object()) {
      if (node.value("type", "") == "Image" && node.contains("sprite"))
        named.insert(node["sprite"].get<std::string>());
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const keel::Json& item : node) walk(item);
    }
  };
  keel::Assets& assets = Engine().GetAssets();
  walk(*assets.Load(keel::AssetKind::Scene, "Main"));
  for (const auto& entry : std::filesystem::directory_iterator(assets.PathOf("UI")))
    walk(*assets.Load(keel::AssetKind::Panel, entry.path().stem().string()));
  // An empty set would let the loop below pass without checking a single sprite.
  ASSERT_GT(named.size(), 5u);
  for (const std::string& sprite : named) EXPECT_NE(UI().FindSprite(sprite), nullptr) << sprite;
}

TEST_F(Atlases, LookupsByTypeAndTheMissingAtlasError) {
  Launch();
  AtlasManager* atlas = GameEntry::Atlas();
  ASSERT_EQ(atlas->AtlasDatas.size(), 3u);
  EXPECT_EQ(atlas->AtlasDatas[1].Type, AtlasType::IconAtlas);
  const keel::Sprite* money = atlas->LoadSprite(AtlasType::RewardAtlas, "TX_AddMoney");
  ASSERT_NE(money, nullptr);
  EXPECT_EQ(money->atlas, "RewardAtlas");
  keel::Log::Clear();
  EXPECT_EQ(atlas->LoadSprite(AtlasType::UIAtlas, "NoSuchSprite"), nullptr);
  EXPECT_TRUE(keel::Log::Lines().empty()) << "a missing sprite is quietly none";
  // Index 1 is IconAtlas, as asserted above, so the lookup below finds no atlas of that type,
  // which is logged as an error.
  atlas->AtlasDatas.erase(atlas->AtlasDatas.begin() + 1);
  EXPECT_EQ(atlas->LoadSprite(AtlasType::IconAtlas, "Icon_money"), nullptr);
  EXPECT_TRUE(
      keel::Log::Contains(keel::LogLevel::Error, "找不到图集:IconAtlas或者名为:Icon_money的图片"));
}

}  // namespace
}  // namespace Oxbeam
