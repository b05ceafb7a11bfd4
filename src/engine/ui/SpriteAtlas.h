// Sprite atlases: "Atlases/<Name>.json" maps sprite names to drawing recipes we define:
//   {"name": "UIAtlas", "sprites": {"Img_btn": {"shape": "roundRect", "color": "#RRGGBBAA",
//    "border": "#RRGGBBAA", "radius": 12, "glyph": "$", "glyphColor": "#RRGGBB",
//    "image": "optional/relative.png"}}}
// shape is "rect", "roundRect", "circle" or "glyph"; the renderer draws the recipe tinted by the
// image's colour. A name the atlas lacks is no sprite.
// A recipe may add "layers", drawn in order over the base shape and under its glyph:
//   {"shape": "rect"|"roundRect"|"circle"|"polygon", "rect": [x, y, w, h], "color", "border",
//    "radius": r, "points": [[x, y], ...], "glyph", "glyphColor", "glyphSize": s, "square": b}
// rect is the layer's box in fractions of the sprite's (origin top left, y down; default the
// whole sprite); radius is a fraction of the box's smaller side; polygon points (up to
// kMaxLayerPoints, any simple outline) are fractions of the box; glyphSize is a fraction of the
// box's height (default 0.6). A square layer is drawn in the largest square centred in its box
// (a badge stays round whatever the sprite's width); a box may reach past the sprite's edges.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Vector.h"

namespace keel {

class Assets;

inline constexpr std::size_t kMaxLayerPoints = 32;

struct SpriteLayer {
  std::string shape = "rect";
  float x = 0, y = 0, w = 1, h = 1;
  Color color{};
  Color border{0, 0, 0, 0};
  float radius = 0;
  std::vector<Vec2> points;
  std::string glyph;
  Color glyphColor{};
  float glyphSize = 0.6f;
  bool square = false;
};

struct Sprite {
  std::string atlas;
  std::string name;
  std::string shape = "rect";
  Color color{};
  Color border{0, 0, 0, 0};
  float radius = 0;
  std::string glyph;
  Color glyphColor{};
  std::string image;
  std::vector<SpriteLayer> layers;

  // The signs drawn on the sprite (its glyph, then its layers' in order): what tells its state
  // apart without colour. Empty for a plain shape.
  std::string Marks() const;
};

class SpriteAtlas {
 public:
  // Nothing (with the asset facility's error log) when the asset is missing or broken.
  static std::unique_ptr<SpriteAtlas> Load(Assets& assets, const std::string& name);
  // The atlas an asset's JSON describes; throws a JSON error for a number that fits no float.
  static std::unique_ptr<SpriteAtlas> Parse(const Json& json, const std::string& name);
  const std::string& Name() const { return name_; }
  const Sprite* GetSprite(const std::string& sprite) const;
  std::size_t Count() const { return sprites_.size(); }

 private:
  std::string name_;
  std::map<std::string, Sprite> sprites_;
};

}  // namespace keel
