// Sprite atlases: "Atlases/<Name>.json" maps sprite names to drawing recipes we define:
//   {"name": "UIAtlas", "sprites": {"Img_btn": {"shape": "roundRect", "color": "#RRGGBBAA",
//    "border": "#RRGGBBAA", "radius": 12, "glyph": "$", "glyphColor": "#RRGGBB",
//    "image": "optional/relative.png"}}}
// shape is "rect", "roundRect", "circle" or "glyph"; the renderer draws the recipe tinted by the
// image's colour. A name the atlas lacks is no sprite.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Vector.h"

namespace keel {

class Assets;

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
};

class SpriteAtlas {
 public:
  // Nothing (with the asset facility's error log) when the asset is missing or broken.
  static std::unique_ptr<SpriteAtlas> Load(Assets& assets, const std::string& name);
  const std::string& Name() const { return name_; }
  const Sprite* GetSprite(const std::string& sprite) const;
  std::size_t Count() const { return sprites_.size(); }

 private:
  std::string name_;
  std::map<std::string, Sprite> sprites_;
};

}  // namespace keel
