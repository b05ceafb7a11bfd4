// Atlas assets parsed into sprite recipes.
#include "engine/ui/SpriteAtlas.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace keel {
namespace {

// Each field is read with the layer's own default as the fallback, so a recipe needs to name only
// what differs from a plain full-size rect.
SpriteLayer ParseLayer(const Json& j) {
  SpriteLayer layer;
  layer.shape = JsonString(j, "shape", layer.shape);
  auto box = j.find("rect");
  // The box is taken whole or not at all: [0, 0, 0.5] has three entries, so x, y, w, h stay 0, 0,
  // 1, 1. Checking the types first keeps a stray string from throwing in get<float>() and costing
  // the whole atlas in Load.
  if (box != j.end() && box->is_array() && box->size() == 4 &&
      std::all_of(box->begin(), box->end(), [](const Json& v) { return v.is_number(); })) {
    layer.x = (*box)[0].get<float>();
    layer.y = (*box)[1].get<float>();
    layer.w = (*box)[2].get<float>();
    layer.h = (*box)[3].get<float>();
  }
  layer.color = JsonColor(j, "color", layer.color);
  layer.border = JsonColor(j, "border", layer.border);
  layer.radius = JsonFloat(j, "radius", layer.radius);
  auto points = j.find("points");
  if (points != j.end() && points->is_array()) {
    for (const Json& p : *points) {
      // Only accepted points count towards the limit, as malformed ones are skipped: of 40 good
      // points the first 32 are kept.
      if (layer.points.size() == kMaxLayerPoints) break;
      if (p.is_array() && p.size() == 2 && p[0].is_number() && p[1].is_number())
        layer.points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
  }
  layer.glyph = JsonString(j, "glyph");
  layer.glyphColor = JsonColor(j, "glyphColor", layer.glyphColor);
  layer.glyphSize = JsonFloat(j, "glyphSize", layer.glyphSize);
  layer.square = JsonBool(j, "square", layer.square);
  return layer;
}

}  // namespace

// A base glyph "$" with layers "" and "!" gives "$!".
std::string Sprite::Marks() const {
  std::string marks = glyph;
  for (const SpriteLayer& layer : layers) marks += layer.glyph;
  return marks;
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Load(Assets& assets, const std::string& name) {
  const Json* json = assets.Load(AssetKind::Atlas, name);
  if (!json || !json->is_object()) return nullptr;
  try {
    return Parse(*json, name);
  } catch (const Json::exception& e) {
    // A number that fits no float, say: the atlas is refused whole, its sprites draw as none.
    Log::Error("atlas " + Assets::RelativePath(AssetKind::Atlas, name) +
               " cannot be read: " + JsonFieldError::Reason(e) + "; it has no sprites");
    // The atlas Parse was filling is freed as the exception unwinds, so no caller gets a half-read
    // one.
    return nullptr;
  }
}

std::unique_ptr<SpriteAtlas> SpriteAtlas::Parse(const Json& atlasJson, const std::string& name) {
  const Json* json = &atlasJson;
  if (!json->is_object()) return nullptr;
  auto atlas = std::make_unique<SpriteAtlas>();
  atlas->name_ = name;
  auto it = json->find("sprites");
  // Without sprites the result is a named, empty atlas, not null; null is kept for a root that is
  // no object.
  if (it == json->end() || !it->is_object()) return atlas;
  for (const auto& [spriteName, recipe] : it->items()) {
    if (!recipe.is_object()) continue;
    Sprite s;
    // The name the caller asked for, not the "name" field inside the JSON, which is not read here.
    s.atlas = name;
    s.name = spriteName;
    s.shape = JsonString(recipe, "shape", s.shape);
    s.color = JsonColor(recipe, "color", s.color);
    s.border = JsonColor(recipe, "border", s.border);
    s.radius = JsonFloat(recipe, "radius", s.radius);
    s.glyph = JsonString(recipe, "glyph");
    s.glyphColor = JsonColor(recipe, "glyphColor", s.glyphColor);
    s.image = JsonString(recipe, "image");
    auto layers = recipe.find("layers");
    if (layers != recipe.end() && layers->is_array())
      for (const Json& layer : *layers)
        if (layer.is_object()) s.layers.push_back(ParseLayer(layer));
    atlas->sprites_[spriteName] = std::move(s);
  }
  return atlas;
}

// The pointer aims into the map, so it must not outlive the atlas.
const Sprite* SpriteAtlas::GetSprite(const std::string& sprite) const {
  auto it = sprites_.find(sprite);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace keel
