// 2D drawing in window pixels (origin bottom-left): shaped rectangles with borders and partial
// fills, and text from the front-end's text back-end, cached as one texture per string and size.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DrawCounts.h"
#include "Gl.h"
#include "TextLayout.h"
#include "TextRasterizer.h"
#include "engine/Vector.h"
#include "engine/ui/SpriteAtlas.h"

namespace Oxbeam::render {

enum class QuadShape { Rect = 0, RoundRect = 1, Circle = 2, Polygon = 4 };
enum class QuadFill { None = 0, Horizontal = 1, Vertical = 2, Radial = 3 };

struct QuadStyle {
  QuadShape shape = QuadShape::Rect;
  keel::Color color{};
  keel::Color border{0, 0, 0, 0};
  float radius = 0;  // pixels, round rectangles
  QuadFill fill = QuadFill::None;
  float fillAmount = 1;
  int fillOrigin = 0;
  std::vector<keel::Vec2> points;  // polygon corners, fractions of the rectangle, y up
};

class UiPainter {
 public:
  explicit UiPainter(std::unique_ptr<TextRasterizer> text) : text_(std::move(text)) {}
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;
  ~UiPainter();

  // Shaders and the font; a missing font is reported and texts are left out.
  bool Init(std::string* error);
  bool HasFont() const { return text_ && text_->Ready(); }
  // The CJK face of the language shown; texts drawn so far are drawn again.
  void SetFace(CjkFace face);
  const std::string& FontProblem() const { return fontProblem_; }

  // Starts a frame of a window of width x height pixels.
  void Begin(int width, int height);
  // The draw calls since Begin (one per quad, layer or text).
  const DrawCounts& Counts() const { return counts_; }
  void End();
  // Draws only inside the rectangle until cleared (a scrolled list).
  void SetClip(const PixelRect* clip);

  void Quad(const PixelRect& rect, const QuadStyle& style, float alpha);
  // A sprite recipe's layers in the sprite's rectangle, tinted like the sprite.
  void Layers(const std::vector<keel::SpriteLayer>& layers, const PixelRect& rect, keel::Color tint,
              float alpha);
  // Lines split at '\n' (and with wrap, wherever a line would leave the rectangle: between
  // words, or between CJK characters); each line's pieces side by side, aligned in the
  // rectangle, the block placed vertically by valign. Sizes in pixels.
  void Text(const std::vector<TextPiece>& pieces, float pixelSize, const PixelRect& rect,
            TextAlignment align, float alpha, bool wrap = false,
            VerticalAlignment valign = VerticalAlignment::Middle);
  // A text laid out as fitting asks (TextLayout): shrunk to fit where it may.
  void FittedText(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                  const TextFitting& fitting, float alpha);

 private:
  DrawCounts counts_;
  struct CachedText {
    GLuint texture = 0;
    int w = 0, h = 0;
    long long lastUsed = 0;
  };
  struct CachedLayout {
    TextBlock block;
    long long lastUsed = 0;
  };
  const CachedText* Rendered(const std::string& text, int pixelSize);
  // The layout of a text, kept while it is drawn: measuring every frame would cost.
  const TextBlock& LaidOut(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                           const TextFitting& fitting);
  void DrawTexture(GLuint texture, const PixelRect& rect, keel::Color tint);
  void Evict();

  GLuint program_ = 0, vao_ = 0, vbo_ = 0;
  int width_ = 1, height_ = 1;
  long long frame_ = 0;
  std::string fontProblem_;
  std::unique_ptr<TextRasterizer> text_;
  std::map<std::pair<std::string, int>, CachedText> texts_;
  std::map<std::string, CachedLayout> layouts_;
};

}  // namespace Oxbeam::render
