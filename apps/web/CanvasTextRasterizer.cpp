// One off-screen 2D canvas does the measuring and drawing. The font list names the CJK face of
// the language shown first, so Han characters take the shapes its readers expect; the browser
// falls back to its other fonts for what that face lacks (Thai, symbols).
#include "CanvasTextRasterizer.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

// clang-format off
// The canvas, its context, the face, and the font setter the other calls share. The language
// tag picks the regional glyphs where the browser honours it.
EM_JS(int, oxbeam_text_start, (), {
  const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(16, 16)
                                                        : document.createElement("canvas");
  const context = canvas.getContext("2d", {willReadFrequently: true});
  if (!context) return 0;
  const faces = [
    ['"Noto Sans CJK JP"', '"Noto Sans JP"', '"Hiragino Sans"', '"Yu Gothic"', "ja"],
    ['"Noto Sans CJK KR"', '"Noto Sans KR"', '"Apple SD Gothic Neo"', '"Malgun Gothic"', "ko"],
    ['"Noto Sans CJK SC"', '"Noto Sans SC"', '"PingFang SC"', '"Microsoft YaHei"', "zh-CN"],
    ['"Noto Sans CJK TC"', '"Noto Sans TC"', '"PingFang TC"', '"Microsoft JhengHei"', "zh-TW"]];
  const t = {canvas: canvas, context: context, face: 2};
  t.setFont = function(pixelSize) {
    const face = faces[t.face] || faces[2];
    t.context.font = pixelSize + "px " + face.slice(0, 4).join(", ") + ", sans-serif";
    if ("lang" in t.context) t.context.lang = face[4];
    t.context.textBaseline = "alphabetic";
  };
  Module.oxbeamText = t;
  return 1;
});

EM_JS(void, oxbeam_text_face, (int face), {
  Module.oxbeamText.face = face;
});

EM_JS(double, oxbeam_text_width, (const char* text, int pixelSize), {
  Module.oxbeamText.setFont(pixelSize);
  return Module.oxbeamText.context.measureText(UTF8ToString(text)).width;
});

// Ascent plus descent of the face at this size, with a little air between lines.
EM_JS(double, oxbeam_text_line_height, (int pixelSize), {
  Module.oxbeamText.setFont(pixelSize);
  const m = Module.oxbeamText.context.measureText("Hg国");
  const ascent = m.fontBoundingBoxAscent || pixelSize * 0.88;
  const descent = m.fontBoundingBoxDescent || pixelSize * 0.24;
  return Math.ceil(ascent + descent);
});

// Draws the text white on clear pixels into a buffer it allocates; writes its size, returns
// the buffer (null when there is nothing to draw). The caller frees it.
EM_JS(int, oxbeam_text_render, (const char* utf8, int pixelSize, int* size), {
  const t = Module.oxbeamText;
  const text = UTF8ToString(utf8);
  t.setFont(pixelSize);
  const m = t.context.measureText(text);
  const ascent = Math.ceil(m.fontBoundingBoxAscent || pixelSize * 0.88);
  const descent = Math.ceil(m.fontBoundingBoxDescent || pixelSize * 0.24);
  // Marks and italics may reach past the advance: a pixel or two of margin either side.
  const left = Math.max(0, Math.ceil(m.actualBoundingBoxLeft || 0));
  const width = Math.max(1, Math.ceil(Math.max(m.width, (m.actualBoundingBoxRight || 0))) + left);
  const height = Math.max(1, ascent + descent);
  if (t.canvas.width < width || t.canvas.height < height) {
    t.canvas.width = Math.max(t.canvas.width, width);
    t.canvas.height = Math.max(t.canvas.height, height);
  }
  t.setFont(pixelSize);
  t.context.clearRect(0, 0, width, height);
  t.context.fillStyle = "#ffffff";
  t.context.fillText(text, left, ascent);
  const pixels = t.context.getImageData(0, 0, width, height).data;
  const buffer = _malloc(pixels.length);
  if (!buffer) return 0;
  HEAPU8.set(pixels, buffer);
  HEAP32[size >> 2] = width;
  HEAP32[(size >> 2) + 1] = height;
  return buffer;
});
// clang-format on

namespace Oxbeam::web {

bool CanvasTextRasterizer::Start(std::string* problem) {
  ready_ = oxbeam_text_start() != 0;
  if (!ready_ && problem) *problem = "the browser gives no 2D canvas; texts are not drawn";
  if (ready_) oxbeam_text_face(static_cast<int>(face_));
  return ready_;
}

bool CanvasTextRasterizer::SetFace(render::CjkFace face) {
  if (!ready_ || face == face_) return false;
  face_ = face;
  oxbeam_text_face(static_cast<int>(face));
  return true;
}

float CanvasTextRasterizer::LineHeight(int pixelSize) {
  return ready_ ? static_cast<float>(oxbeam_text_line_height(pixelSize)) : 0.0f;
}

float CanvasTextRasterizer::Width(const std::string& text, int pixelSize) {
  return ready_ ? static_cast<float>(oxbeam_text_width(text.c_str(), pixelSize)) : 0.0f;
}

bool CanvasTextRasterizer::Render(const std::string& text, int pixelSize, render::TextBitmap* out) {
  if (!ready_) return false;
  int size[2] = {0, 0};
  auto* pixels = reinterpret_cast<std::uint8_t*>(oxbeam_text_render(text.c_str(), pixelSize, size));
  if (!pixels) return false;
  out->width = size[0];
  out->height = size[1];
  out->rgba.assign(pixels, pixels + static_cast<std::size_t>(size[0]) * size[1] * 4);
  std::free(pixels);
  return true;
}

}  // namespace Oxbeam::web
