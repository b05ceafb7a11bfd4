// Atlas assets parsed into sprite recipes.
#include "engine/ui/SpriteAtlas.h"

#include "engine/Assets.h"

namespace keel {

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(Assets& assets, const std::string& name) {
  const Json* json = assets.Load(AssetKind::Atlas, name);
  if (!json || !json->is_object()) return nullptr;
  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name_ = name;
  auto it = json->find("sprites");
  if (it == json->end() || !it->is_object()) return atlas;
  for (const auto& [spriteName, recipe] : it->items()) {
    if (!recipe.is_object()) continue;
    Sprite s;
    s.atlas = name;
    s.name = spriteName;
    s.shape = JsonString(recipe, "shape", s.shape);
    s.color = JsonColor(recipe, "color", s.color);
    s.border = JsonColor(recipe, "border", s.border);
    s.radius = JsonFloat(recipe, "radius", s.radius);
    s.glyph = JsonString(recipe, "glyph");
    s.glyphColor = JsonColor(recipe, "glyphColor", s.glyphColor);
    s.image = JsonString(recipe, "image");
    atlas->sprites_[spriteName] = std::move(s);
  }
  return atlas;
}

const Sprite* SpriteAtlas::GetSprite(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace keel
