// The text-fit check: every text the open panels show, laid out as the renderer lays it out with
// the desktop's fonts, at each window and text size, must stay inside its widget and the window,
// must not run into a neighbour, and must be drawn at a readable size.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TextLayout.h"
#include "TextRasterizer.h"
#include "engine/Json.h"
#include "engine/Vector.h"

namespace keel {
class Engine;
class GameObject;
struct ScreenRect;
struct UIDrawItem;
}  // namespace keel

namespace Oxbeam::textfit {

struct Window {
  int width = 0, height = 0;
  std::string Name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

struct CheckOptions {
  std::vector<Window> windows{{540, 960}, {1280, 720}};
  std::vector<int> textSizes{100, 125, 150};
  // Lays texts out as a renderer that never shrinks them would (the figures before fitting).
  bool noShrink = false;
  // A drawn text smaller than this many pixels (times the text size) is too small to read.
  float readablePixels = 14;
};

// One text that does not fit, once per language, window, text size, widget and text.
struct Problem {
  std::string kind;  // "overflow", "window", "collision", "small"
  std::string window;
  int textSize = 100;
  std::string widget;  // PANEL/child/.../widget
  std::string text;
  std::string detail;
};

class TextFitCheck {
 public:
  TextFitCheck(render::TextRasterizer& text, CheckOptions options)
      : text_(text), options_(std::move(options)) {}

  // The language the next measures are counted for (a language table column).
  void SetLanguage(const std::string& language) { language_ = language; }
  // Measures everything the interface shows now, at every window and text size; the engine's
  // window and text size are as they were afterwards. Returns the new problems as JSON.
  keel::Json Measure(keel::Engine& engine);

  // Per language: texts measured and problems of each kind.
  keel::Json Summary() const;
  const std::vector<std::pair<std::string, Problem>>& Problems() const { return problems_; }
  // Panels (by name) and row templates (by pool name) that were measured in some language.
  const std::set<std::string>& Panels() const { return panels_; }
  const std::set<std::string>& Templates() const { return templates_; }

 private:
  struct Ink {
    bool any = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // pixels, y up
  };
  struct Measured {
    const keel::UIDrawItem* item;
    std::string panel, widget, text;
    Ink ink;
  };
  void MeasureAt(keel::Engine& engine, const Window& window, int textSize);
  Ink InkOf(const render::TextBlock& block, const render::PixelRect& rect,
            const render::TextFitting& fitting);
  // Where a string's letters are in its drawn bitmap: columns from the left, rows from the top.
  const Ink& BitmapInk(const std::string& text, int pixelSize, int* width, int* height);
  void Report(Problem problem);

  render::TextRasterizer& text_;
  CheckOptions options_;
  std::string language_;
  std::map<std::pair<std::string, int>, std::pair<Ink, std::pair<int, int>>> bitmapInk_;
  std::set<std::string> seen_;  // language|window|size|widget|text of texts counted
  std::set<std::string> reported_;
  std::set<std::string> shrunk_;  // the seen_ keys of texts drawn smaller than they ask
  std::vector<std::pair<std::string, Problem>> problems_;  // language, problem
  std::vector<Problem> fresh_;
  std::map<std::string, std::map<std::string, int>> counts_;  // language -> kind -> count
  std::set<std::string> panels_, templates_;
};

}  // namespace Oxbeam::textfit
