// A drawn picture: a sprite (or a plain rectangle of its colour when there is none), tinted by
// its colour, optionally filled part-way horizontally, vertically or radially.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"

namespace keel {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  void Load(const Json& fields) override;

  // The sprite shown; null shows the colour as a plain rectangle.
  const Sprite* GetSprite() const;
  // Sets the sprite (null: none). The name is kept for the renderer and for the tests.
  void SetSprite(const Sprite* sprite);
  const std::string& SpriteName() const { return spriteName_; }

  FillMethod fillMethod = FillMethod::None;
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  // 0: fill from the left (horizontal), bottom (vertical) or top (radial), clockwise.
  int fillOrigin = 0;

  static const char* FillMethodName(FillMethod method);

  // A widget whose rectangle is cut out of this image while that widget is shown: nothing is
  // drawn there and presses there pass through (a darkening mask around a highlighted target).
  void SetCutOut(GameObject* widget);
  GameObject* CutOut() const;

 private:
  GameObject* cutOut_ = nullptr;
  std::shared_ptr<const bool> cutOutAlive_;
  std::string spriteName_;
  const Sprite* sprite_ = nullptr;
  bool resolved_ = false;
  float fillAmount_ = 1;
};

}  // namespace keel
