// One shader draws every 2D element: the shape, border and fill are worked out per pixel from
// the quad's own coordinates, so no sprite images are needed for the recipes.
#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "GlProgram.h"
#include "engine/Log.h"

namespace Oxbeam::render {
namespace {

// Stretches the unit square from Init over uRect, then maps pixels to clip space: in an 800 pixel
// wide window x = 200 gives 200 / 800 * 2 - 1 = -0.5. The y axis is not flipped, so y = 0 is the
// bottom edge of the window.
const char* kVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;      // x, y, w, h in pixels
uniform vec2 uScreen;
out vec2 vLocal;         // 0..1 across the quad
void main() {
  vLocal = aCorner;
  vec2 p = uRect.xy + aCorner * uRect.zw;
  gl_Position = vec4(p / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Partial fills discard first, so they cut textures and shapes alike; a radial fill counts 0 at
// the top and 0.25 at the right. Shape 3 takes only alpha from the texture and returns before
// borders matter. The other shapes give a signed distance that is softened over one pixel: an edge
// at distance 0 is half covered, at 0.5 gone. With a visible border, distances above -2 take the
// border colour, so the border grows inwards.
const char* kFragment = R"(
in vec2 vLocal;
uniform vec4 uRect;
uniform vec4 uColour;
uniform vec4 uBorder;
uniform int uShape;      // 0 rect, 1 round rect, 2 circle, 3 texture (alpha), 4 polygon
uniform float uRadius;
uniform int uFill;       // 0 none, 1 horizontal, 2 vertical, 3 radial
uniform float uAmount;
uniform int uOrigin;
uniform sampler2D uTexture;
uniform vec2 uPoints[32];  // polygon corners in pixels of the quad
uniform int uCount;
out vec4 fragColour;
// Signed distance to a simple polygon, negative inside (even-odd crossings give the sign).
float polygonDistance(vec2 p) {
  float d = dot(p - uPoints[0], p - uPoints[0]);
  float s = 1.0;
  for (int i = 0; i < uCount; ++i) {
    int j = i == 0 ? uCount - 1 : i - 1;
    vec2 e = uPoints[j] - uPoints[i];
    vec2 w = p - uPoints[i];
    vec2 b = w - e * clamp(dot(w, e) / max(dot(e, e), 1e-6), 0.0, 1.0);
    d = min(d, dot(b, b));
    bvec3 c = bvec3(p.y >= uPoints[i].y, p.y < uPoints[j].y, e.x * w.y > e.y * w.x);
    if (all(c) || all(not(c))) s = -s;
  }
  return s * sqrt(d);
}
void main() {
  vec2 size = uRect.zw;
  vec2 p = vLocal * size;
  if (uFill == 1 && ((uOrigin == 0 && vLocal.x > uAmount) || (uOrigin != 0 && 1.0 - vLocal.x > uAmount))) discard;
  if (uFill == 2 && ((uOrigin == 0 && vLocal.y > uAmount) || (uOrigin != 0 && 1.0 - vLocal.y > uAmount))) discard;
  if (uFill == 3) {
    // Clockwise from the top.
    vec2 d = vLocal - 0.5;
    float a = atan(d.x, d.y) / 6.2831853;
    if (a < 0.0) a += 1.0;
    if (a > uAmount) discard;
  }
  if (uShape == 3) {
    vec4 t = texture(uTexture, vec2(vLocal.x, 1.0 - vLocal.y));
    fragColour = vec4(uColour.rgb, uColour.a * t.a);
    return;
  }
  float dist;  // signed distance to the edge in pixels, negative inside
  if (uShape == 4) {
    dist = polygonDistance(p);
  } else if (uShape == 2) {
    float r = min(size.x, size.y) * 0.5;
    dist = length(p - size * 0.5) - r;
  } else {
    float r = uShape == 1 ? min(uRadius, min(size.x, size.y) * 0.5) : 0.0;
    vec2 q = abs(p - size * 0.5) - (size * 0.5 - r);
    dist = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
  }
  float inside = clamp(0.5 - dist, 0.0, 1.0);
  if (inside <= 0.0) discard;
  float borderWidth = uBorder.a > 0.0 ? 2.0 : 0.0;
  vec4 c = dist > -borderWidth ? uBorder : uColour;
  fragColour = vec4(c.rgb, c.a * inside);
}
)";

// Counted in frames, not time: 300 is five seconds at 60 frames a second.
constexpr long long kEvictAfterFrames = 300;

}  // namespace

// GL deletes act on the current context, so the painter has to go while its context is still
// current. The zero checks cover an Init that never ran or stopped at the shaders.
UiPainter::~UiPainter() {
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

// Only a failed shader program makes this false. A font problem is logged and kept for
// FontProblem, and shapes are still drawn.
bool UiPainter::Init(std::string* error) {
  program_ = BuildProgram(kVertex, kFragment, error);
  if (!program_) return false;
  // Two triangles over the unit square, sharing the diagonal from (0,0) to (1,1); both draw calls
  // use these six corners and differ only in uniforms.
  const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);

  // A back-end that fails without saying why gets a general message, so fontProblem_ is not left
  // empty after a failed start.
  if (!text_) {
    fontProblem_ = "no text back-end; texts are not drawn";
  } else if (!text_->Start(&fontProblem_) && fontProblem_.empty()) {
    fontProblem_ = "no font; texts are not drawn";
  }
  if (!fontProblem_.empty()) keel::Log::Error("font: " + fontProblem_);
  return true;
}

// Both caches are keyed without the face, so a change of face has to empty them or old glyphs
// would come back. When the back-end answers false the caches stay. Emptying them ends the
// pointers and references handed out by Rendered and LaidOut.
void UiPainter::SetFace(CjkFace face) {
  if (!text_ || !text_->SetFace(face)) return;
  for (auto& [key, t] : texts_) glDeleteTextures(1, &t.texture);
  texts_.clear();
  layouts_.clear();  // another face measures differently
}

// Sets the GL state and the program that every later draw of the frame relies on; the uniform
// calls in Quad and DrawTexture write to whichever program is current.
void UiPainter::Begin(int width, int height) {
  counts_ = {};
  ++frame_;
  // At least 1, because the vertex shader divides by the window size; a minimised window may
  // report 0.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that the target's alpha adds up as coverage: 0.5 drawn over 0
  // leaves 0.5, where the colour factors would leave 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(glGetUniformLocation(program_, "uScreen"), static_cast<float>(width_),
              static_cast<float>(height_));
  glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
  glBindVertexArray(vao_);
}

// Clears the clip first, since a scissor left on would also limit a later glClear. Eviction waits
// until here because FittedText holds references into the caches while it draws.
void UiPainter::End() {
  SetClip(nullptr);
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  if (frame_ % 60 == 0) Evict();
}

// GL's scissor box has its origin at the bottom left like the painter's pixels, so y needs no
// flip. Sizes are held at 0 or more, as glScissor rejects negative ones.
void UiPainter::SetClip(const PixelRect* clip) {
  if (!clip) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(std::floor(clip->x)), static_cast<GLint>(std::floor(clip->y)),
            static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->w))),
            static_cast<GLsizei>(std::max(0.0f, std::ceil(clip->h))));
}

// Needs Begin to have run. Every uniform its shape reads is set again on each call, as values stay
// in the program from one draw to the next. The alpha argument scales fill and border together.
void UiPainter::Quad(const PixelRect& rect, const QuadStyle& style, float alpha) {
  if (rect.w <= 0 || rect.h <= 0 || alpha <= 0) return;
  glUniform4f(glGetUniformLocation(program_, "uRect"), rect.x, rect.y, rect.w, rect.h);
  glUniform4f(glGetUniformLocation(program_, "uColour"), style.color.r, style.color.g,
              style.color.b, style.color.a * alpha);
  glUniform4f(glGetUniformLocation(program_, "uBorder"), style.border.r, style.border.g,
              style.border.b, style.border.a * alpha);
  glUniform1i(glGetUniformLocation(program_, "uShape"), static_cast<int>(style.shape));
  glUniform1f(glGetUniformLocation(program_, "uRadius"), style.radius);
  glUniform1i(glGetUniformLocation(program_, "uFill"), static_cast<int>(style.fill));
  glUniform1f(glGetUniformLocation(program_, "uAmount"), std::clamp(style.fillAmount, 0.0f, 1.0f));
  glUniform1i(glGetUniformLocation(program_, "uOrigin"), style.fillOrigin);
  if (style.shape == QuadShape::Polygon) {
    // Capped so the list cannot outgrow the limit for a layer; extra corners are dropped. Fewer
    // than three enclose no area, and nothing is drawn or counted.
    std::size_t n = std::min(style.points.size(), keel::kMaxLayerPoints);
    if (n < 3) return;
    std::vector<float> corners;
    // Corners become pixels from the quad's lower left, the space the shader measures distance in:
    // (0.5, 1) in a 40 x 20 quad becomes (20, 20).
    for (std::size_t i = 0; i < n; ++i) {
      corners.push_back(style.points[i].x * rect.w);
      corners.push_back(style.points[i].y * rect.h);
    }
    glUniform2fv(glGetUniformLocation(program_, "uPoints"), static_cast<GLsizei>(n),
                 corners.data());
    glUniform1i(glGetUniformLocation(program_, "uCount"), static_cast<GLint>(n));
  }
  glDrawArrays(GL_TRIANGLES, 0, 6);
  // Two triangles for the six vertices.
  counts_.Add(2);
}

// Layer boxes and corners are written top down in the recipe; the painter counts pixels up.
void UiPainter::Layers(const std::vector<keel::SpriteLayer>& layers, const PixelRect& rect,
                       keel::Color tint, float alpha) {
  auto times = [](keel::Color a, keel::Color b) {
    return keel::Color{a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
  };
  for (const keel::SpriteLayer& layer : layers) {
    // Flips the box from top down to bottom up: y = 0.1 and h = 0.3 in a 100 pixel high rectangle
    // at 0 give a bottom of 60 and a top of 90, 10 below the upper edge.
    PixelRect box{rect.x + layer.x * rect.w, rect.y + (1 - layer.y - layer.h) * rect.h,
                  layer.w * rect.w, layer.h * rect.h};
    // Shrinks to the shorter side and stays centred: a 40 x 20 box becomes 20 x 20, moved 10 to
    // the right.
    if (layer.square) {
      float side = std::min(box.w, box.h);
      box = {box.x + (box.w - side) / 2, box.y + (box.h - side) / 2, side, side};
    }
    QuadStyle style;
    // A shape name not listed here is drawn as a plain rectangle.
    style.shape = layer.shape == "roundRect" ? QuadShape::RoundRect
                  : layer.shape == "circle"  ? QuadShape::Circle
                  : layer.shape == "polygon" ? QuadShape::Polygon
                                             : QuadShape::Rect;
    style.color = times(layer.color, tint);
    style.border = times(layer.border, tint);
    // The recipe's radius is a fraction of the shorter side, while QuadStyle wants pixels: 0.25 in
    // a 40 x 20 box is 5.
    style.radius = layer.radius * std::min(box.w, box.h);
    for (keel::Vec2 p : layer.points) style.points.push_back({p.x, 1 - p.y});
    Quad(box, style, alpha);
    // Drawn after the layer's own quad, so the sign lies on top of it and beneath the layers that
    // follow. Its size is a fraction of the box height.
    if (!layer.glyph.empty())
      Text({{layer.glyph, times(layer.glyphColor, tint)}}, box.h * layer.glyphSize, box,
           TextAlignment::Center, alpha);
  }
}

// The tint's alpha must already include any fade, as there is no alpha argument here.
void UiPainter::DrawTexture(GLuint texture, const PixelRect& rect, keel::Color tint) {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform4f(glGetUniformLocation(program_, "uRect"), rect.x, rect.y, rect.w, rect.h);
  glUniform4f(glGetUniformLocation(program_, "uColour"), tint.r, tint.g, tint.b, tint.a);
  glUniform1i(glGetUniformLocation(program_, "uShape"), 3);
  // Turns off a fill left over from an earlier Quad, which would otherwise cut the text. Border
  // and radius may stay, because the texture branch returns before reading them.
  glUniform1i(glGetUniformLocation(program_, "uFill"), 0);
  glDrawArrays(GL_TRIANGLES, 0, 6);
  counts_.Add(2);
}

// Colour is not part of the key: the shader uses only the texture's alpha, so one texture serves a
// string in any colour. The pointer belongs to the cache and holds until Evict or SetFace drops
// the entry; adding others does not move it, as map nodes stay put.
const UiPainter::CachedText* UiPainter::Rendered(const std::string& text, int pixelSize) {
  auto key = std::make_pair(text, pixelSize);
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = frame_;
    return &it->second;
  }
  TextBitmap bitmap;
  // An empty or failed bitmap is not cached, so the next call tries again.
  if (!text_->Render(text, pixelSize, &bitmap) || bitmap.width <= 0 || bitmap.height <= 0)
    return nullptr;
  CachedText cached;
  cached.w = bitmap.width;
  cached.h = bitmap.height;
  cached.lastUsed = frame_;
  glGenTextures(1, &cached.texture);
  glBindTexture(GL_TEXTURE_2D, cached.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, bitmap.rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return &(texts_[key] = cached);
}

// The key holds all that shapes the layout: texts, colours (the laid out pieces carry them),
// sizes, width, height and wrapping. Position, alignment and fade are left out since FittedText
// applies them afterwards, so a text that scrolls or fades keeps its layout.
const TextBlock& UiPainter::LaidOut(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                                    const TextFitting& fitting) {
  std::string key;
  char number[96];
  for (const TextPiece& piece : pieces) {
    // The control character keeps a piece's text apart from its colour numbers and from the next
    // piece.
    std::snprintf(number, sizeof number, "\x1f%.3f,%.3f,%.3f,%.3f\x1f", piece.color.r,
                  piece.color.g, piece.color.b, piece.color.a);
    (key += piece.text) += number;
  }
  std::snprintf(number, sizeof number, "%.3f %.3f %.2f %.2f %d", fitting.pixelSize,
                fitting.minPixelSize, rect.w, rect.h, fitting.wrap ? 1 : 0);
  key += number;
  auto it = layouts_.find(key);
  if (it == layouts_.end())
    it =
        layouts_.emplace(std::move(key), CachedLayout{LayOutText(pieces, rect, fitting, *text_), 0})
            .first;
  // Set for new and found entries alike; the 0 stored on insertion does not last beyond this line.
  it->second.lastUsed = frame_;
  return it->second.block;
}

void UiPainter::Text(const std::vector<TextPiece>& pieces, float pixelSize, const PixelRect& rect,
                     TextAlignment align, float alpha, bool wrap, VerticalAlignment valign) {
  TextFitting fitting;
  // With the floor equal to the size there is no room to shrink, so the text keeps the size asked
  // for.
  fitting.pixelSize = fitting.minPixelSize = pixelSize;
  fitting.wrap = wrap;
  fitting.align = align;
  fitting.valign = valign;
  FittedText(pieces, rect, fitting, alpha);
}

// Layout comes first, then one texture per piece, drawn left to right from the line's box.
void UiPainter::FittedText(const std::vector<TextPiece>& pieces, const PixelRect& rect,
                           const TextFitting& fitting, float alpha) {
  if (!HasFont() || alpha <= 0) return;
  const TextBlock& block = LaidOut(pieces, rect, fitting);
  if (block.lines.empty()) return;
  std::vector<PixelRect> boxes = block.Boxes(rect, fitting.align, fitting.valign);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    float x = boxes[i].x;
    for (const TextPiece& piece : block.lines[i].pieces) {
      const CachedText* t = Rendered(piece.text, block.pixelSize);
      // A piece without a texture takes no width, so the next one starts in its place.
      if (!t) continue;
      keel::Color c = piece.color;
      c.a *= alpha;
      float h = static_cast<float>(t->h);
      // Centres the texture in the line: 24 pixels in a 30 pixel line start 3 above its bottom.
      DrawTexture(t->texture,
                  {x, boxes[i].y + (block.lineHeight - h) / 2, static_cast<float>(t->w), h}, c);
      x += static_cast<float>(t->w);
    }
  }
}

// End calls this every 60th frame, so an entry outlives its limit until the next sweep: last used
// in frame 10, it survives frame 300 (290 unused) and goes in frame 360 (350 unused).
void UiPainter::Evict() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      // The map holds only the texture's number, so the texture must be deleted before its entry
      // is erased.
      glDeleteTextures(1, &it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(layouts_, [this](const auto& entry) {
    return frame_ - entry.second.lastUsed > kEvictAfterFrames;
  });
}

}  // namespace Oxbeam::render
