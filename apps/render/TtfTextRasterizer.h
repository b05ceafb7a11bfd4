// Texts drawn with the desktop's own fonts through SDL_ttf (shaped by HarfBuzz where SDL_ttf has
// it): the font chain picks a font for each run, and the runs sit side by side on one baseline.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "FontChain.h"
#include "TextRasterizer.h"

namespace Oxbeam::render {

class TtfTextRasterizer : public TextRasterizer {
 public:
  TtfTextRasterizer() = default;
  TtfTextRasterizer(const TtfTextRasterizer&) = delete;
  TtfTextRasterizer& operator=(const TtfTextRasterizer&) = delete;
  ~TtfTextRasterizer() override;

  bool Start(std::string* problem) override;
  bool Ready() const override { return !fonts_.MainPath().empty(); }
  bool SetFace(CjkFace face) override { return fonts_.SetFace(face); }
  float LineHeight(int pixelSize) override;
  float Width(const std::string& text, int pixelSize) override;
  bool Render(const std::string& text, int pixelSize, TextBitmap* out) override;

 private:
  // One surface for a text: its runs (one font each) side by side on a shared baseline.
  SDL_Surface* RenderRuns(const std::vector<FontRun>& runs);

  FontChain fonts_;
  bool started_ = false;
};

}  // namespace Oxbeam::render
