// Draws the interface over the scene: world-space widgets (markers and pop-ups on scene
// objects, placed where the camera sees them) first, then the interface root's widgets in their
// drawing order, with canvas-group alpha, fills and scroll clipping.
#pragma once

#include <memory>
#include <string>

#include "UiPainter.h"

namespace keel {
class Camera;
class Engine;
class GameObject;
struct Sprite;
struct UIDrawItem;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam::render {

class InterfaceRenderer {
 public:
  // Texts are drawn by the front-end's text back-end.
  explicit InterfaceRenderer(std::unique_ptr<TextRasterizer> text) : painter_(std::move(text)) {}
  bool Init(std::string* error) { return painter_.Init(error); }
  bool HasFont() const { return painter_.HasFont(); }
  // Texts are drawn in the CJK face of the language shown.
  void SetFace(CjkFace face) { painter_.SetFace(face); }
  void Render(keel::Engine& engine, int width, int height);
  const DrawCounts& Counts() const { return painter_.Counts(); }

 private:
  void WorldWidgets(keel::Engine& engine, keel::GameObject* object, const keel::Camera& camera,
                    keel::GameObject* uiRoot, float alpha, float pixelsPerUnit);
  // The sprite is the image's own or its twin under the player's sprite theme.
  void DrawImage(const keel::Image& image, const keel::Sprite* sprite, const PixelRect& rect,
                 float alpha, float scale);
  // An interface text at scale (pixels per unit) and the player's text size; shrink: as far as
  // it must to fit its widget (world labels keep their size).
  void DrawText(const keel::Text& text, const PixelRect& rect, float alpha, float scale,
                float textScale, bool shrink);

  UiPainter painter_;
};

}  // namespace Oxbeam::render
