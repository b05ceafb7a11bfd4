// Texts drawn by the browser: a Canvas 2D context shapes and draws each string (Thai and every
// CJK face from the page's own fonts) and hands the pixels to the interface painter.
#pragma once

#include <string>

#include "TextRasterizer.h"

namespace Oxbeam::web {

class CanvasTextRasterizer : public render::TextRasterizer {
 public:
  bool Start(std::string* problem) override;
  bool Ready() const override { return ready_; }
  bool SetFace(render::CjkFace face) override;
  float LineHeight(int pixelSize) override;
  float Width(const std::string& text, int pixelSize) override;
  bool Render(const std::string& text, int pixelSize, render::TextBitmap* out) override;

 private:
  bool ready_ = false;
  render::CjkFace face_ = render::CjkFace::SimplifiedChinese;
};

}  // namespace Oxbeam::web
