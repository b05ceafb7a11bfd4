// World-space widgets have no rect transform: their size is in pixels of an object scaled down
// into the world, so a marker's pixel size on screen is its size times its world scale times
// the camera's pixels per world unit.
#include "InterfaceRenderer.h"

#include <cmath>
#include <vector>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam::render {
namespace {

// Hands a UiPainter one frame of interface between its Begin and End. Render first walks the
// scene's object trees through WorldWidgets, which places images and texts by the main camera,
// then goes through the UI system's draw list, where rectangles, clips and alpha are already
// worked out. Both paths end in DrawImage and DrawText, which turn engine widgets into quads,
// layers and texts for the painter.
keel::Color Multiply(keel::Color a, keel::Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The match is exact and case-sensitive, and an unknown or empty name gives a plain rectangle. A
// "glyph" sprite gets a circle, on which DrawImage puts its character.
QuadShape ShapeOf(const std::string& shape) {
  if (shape == "roundRect") return QuadShape::RoundRect;
  if (shape == "circle" || shape == "glyph") return QuadShape::Circle;
  return QuadShape::Rect;
}

QuadFill FillOf(keel::FillMethod method) {
  switch (method) {
    case keel::FillMethod::None:
      return QuadFill::None;
    case keel::FillMethod::Horizontal:
      return QuadFill::Horizontal;
    case keel::FillMethod::Vertical:
      return QuadFill::Vertical;
    case keel::FillMethod::Radial360:
      return QuadFill::Radial;
  }
  // Reached only by a value outside the enumerators.
  return QuadFill::None;
}

PixelRect ToPixels(const keel::ScreenRect& r) {
  return {r.xMin, r.yMin, r.Width(), r.Height()};
}

// The parts of rect around its cut-out hole: below, above, left and right of it, on whole
// pixels so that the bands neither overlap nor leave a seam.
std::vector<keel::ScreenRect> AroundHole(const keel::ScreenRect& rect,
                                         const keel::ScreenRect& hole) {
  // With rect 0 to 100 both ways and a hole from (20.4, 30.5) to (60.6, 70.2), h becomes (20, 31)
  // to (61, 70): full-width bands for y 0 to 31 and 70 to 100, and side bands for x 0 to 20 and 61
  // to 100 between them. A hole flush with an edge gives a band without extent, which Render
  // skips.
  keel::ScreenRect h = rect.Intersect(hole);
  h = {std::round(h.xMin), std::round(h.yMin), std::round(h.xMax), std::round(h.yMax)};
  return {{rect.xMin, rect.yMin, rect.xMax, h.yMin},
          {rect.xMin, h.yMax, rect.xMax, rect.yMax},
          {rect.xMin, h.yMin, h.xMin, h.yMax},
          {h.xMax, h.yMin, rect.xMax, h.yMax}};
}

}  // namespace

// The painter gets the shape first, then the layers, then the character. The image's colour is a
// tint multiplied into the sprite's colours, so a white image leaves them as they are.
void InterfaceRenderer::DrawImage(const keel::Image& image, const keel::Sprite* sprite,
                                  const PixelRect& rect, float alpha, float scale) {
  QuadStyle style;
  style.fill = FillOf(image.fillMethod);
  style.fillAmount = image.FillAmount();
  style.fillOrigin = image.fillOrigin;
  if (!sprite) {
    style.color = image.color;  // no sprite: a plain rectangle of the image's colour
    painter_.Quad(rect, style, alpha);
    return;
  }
  style.shape = ShapeOf(sprite->shape);
  style.color = Multiply(sprite->color, image.color);
  style.border = Multiply(sprite->border, image.color);
  style.radius = sprite->radius * scale;
  painter_.Quad(rect, style, alpha);
  painter_.Layers(sprite->layers, rect, image.color, alpha);
  // The character's size follows the box at 0.6 of its height: a box 50 pixels high passes 30.
  if (!sprite->glyph.empty())
    painter_.Text({{sprite->glyph, Multiply(sprite->glyphColor, image.color)}}, rect.h * 0.6f, rect,
                  TextAlignment::Center, alpha);
}

void InterfaceRenderer::DrawText(const keel::Text& text, const PixelRect& rect, float alpha,
                                 float scale, float textScale, bool shrink) {
  TextFitting fitting = FittingOf(text, scale, textScale);
  // Raising the minimum to the wanted size leaves the fitting no room to shrink the text.
  if (!shrink) fitting.minPixelSize = fitting.pixelSize;
  painter_.FittedText(PiecesOf(text), rect, fitting, alpha);
}

// Visits an object before its children. An inactive object ends the walk of its whole branch, and
// so does uiRoot, whose widgets Render takes from the draw list instead. alpha is passed by value,
// so group factors multiply down a branch without touching siblings: 0.5 inside 0.5 gives 0.25.
void InterfaceRenderer::WorldWidgets(keel::Engine& engine, keel::GameObject* object,
                                     const keel::Camera& camera, keel::GameObject* uiRoot,
                                     float alpha, float pixelsPerUnit) {
  if (object == uiRoot || !object->ActiveSelf()) return;
  for (const keel::CanvasGroup* g : object->GetComponents<keel::CanvasGroup>())
    if (g->Enabled()) alpha *= g->alpha;
  const keel::Image* image = object->GetComponent<keel::Image>();
  const keel::Text* text = object->GetComponent<keel::Text>();
  if ((image && image->Enabled()) || (text && text->Enabled())) {
    keel::Vec3 screen = camera.WorldToScreenPoint(object->GetTransform().Position());
    // A mirrored object has a negative scale, but a size in pixels must not be negative. A widget
    // 100 wide at world scale 0.01 and 54 pixels per unit comes out 54 pixels wide.
    float scale = std::fabs(object->GetTransform().LossyScale().x) * pixelsPerUnit;
    // A depth of zero or less skips only this object's own widgets; its children are still visited
    // below.
    if (screen.z > 0) {
      auto rectOf = [&](keel::Vec2 size) {
        return PixelRect{screen.x - size.x * scale / 2, screen.y - size.y * scale / 2,
                         size.x * scale, size.y * scale};
      };
      if (image && image->Enabled())
        DrawImage(*image, engine.GetUI().Themed(image->GetSprite()), rectOf(image->size), alpha,
                  scale);
      if (text && text->Enabled()) {
        keel::Vec2 size = text->size;
        // A text without a width gets a default box centred on the object: font size 20 gives 400
        // by 30.
        if (size.x <= 0) size = {400, text->fontSize * 1.5f};
        DrawText(*text, rectOf(size), alpha, scale, engine.GetUI().TextScale(), false);
      }
    }
  }
  for (std::size_t i = 0; i < object->ChildCount(); ++i)
    WorldWidgets(engine, object->GetChild(i), camera, uiRoot, alpha, pixelsPerUnit);
}

void InterfaceRenderer::Render(keel::Engine& engine, int width, int height) {
  painter_.Begin(width, height);
  keel::UISystem& ui = engine.GetUI();
  keel::GameObject* uiRoot = ui.Root();
  if (keel::Camera* camera = keel::Camera::Main(engine.GetScene())) {
    // The orthographic size is half the view's height in world units: 1080 pixels at size 10 give
    // 1080 / 20 = 54 pixels per unit.
    float pixelsPerUnit = static_cast<float>(height) / (2 * camera->orthographicSize);
    for (const auto& root : engine.GetScene().Roots())
      WorldWidgets(engine, root.get(), *camera, uiRoot, 1, pixelsPerUnit);
  }
  for (const keel::UIDrawItem& item : ui.DrawList()) {
    PixelRect clip = ToPixels(item.clip);
    // Set anew for each item, because a holed item before this one leaves its last band as the
    // clip.
    painter_.SetClip(item.clipped ? &clip : nullptr);
    PixelRect rect = ToPixels(item.rect);
    if (item.image && item.holed) {
      // The whole image, seen only through the four bands around its hole.
      for (const keel::ScreenRect& part : AroundHole(item.rect, item.hole)) {
        // The band takes the place of the item's clip, so it is cut to that clip first; otherwise
        // a holed image in a scroll area would show outside it.
        PixelRect band = ToPixels(item.clipped ? part.Intersect(item.clip) : part);
        if (band.w <= 0 || band.h <= 0) continue;
        painter_.SetClip(&band);
        DrawImage(*item.image, item.sprite, rect, item.alpha, item.scale);
      }
    } else if (item.image) {
      DrawImage(*item.image, item.sprite, rect, item.alpha, item.scale);
    }
    if (item.text) DrawText(*item.text, rect, item.alpha, item.scale, ui.TextScale(), true);
  }
  painter_.End();
}

}  // namespace Oxbeam::render
