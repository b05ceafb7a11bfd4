// A text's ink is where its letters are drawn: each piece's bitmap placed as the painter places
// it, cut to the pixels with any coverage. Overflow and collisions are judged on the ink, so a
// generous widget rectangle or a line's empty top never counts, and a letter that sticks out does.
#include "TextFitCheck.h"

#include <algorithm>
#include <cmath>

#include "core/PoolObj.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam::textfit {
namespace {

constexpr float kTolerance = 1.5f;     // pixels of ink beyond an edge that anti-aliasing explains
// Compared with the bitmap's alpha byte, 0 to 255; a value of exactly 24 already counts as ink.
constexpr std::uint8_t kCovered = 24;  // coverage from which a pixel counts as ink
constexpr float kVisible = 0.05f;      // alpha below which nothing is seen

// The panel a widget belongs to, or what else hangs on the interface root (the tip).
keel::GameObject* PanelOf(keel::GameObject* object, keel::GameObject* root) {
  // The nearest panel wins, the object itself included. The root is never tested, so a panel
  // component on it would not claim every widget.
  for (keel::GameObject* o = object; o && o != root; o = o->Parent())
    if (o->GetComponent<keel::UIPanel>()) return o;
  while (object && object->Parent() && object->Parent() != root) object = object->Parent();
  // With no panel on the way up, this is the ancestor hanging directly on the root; a null object
  // gives null.
  return object;
}

// PANEL/child/.../widget, as scripts name widgets.
std::string PathOf(keel::GameObject* object, keel::GameObject* root) {
  keel::GameObject* panel = PanelOf(object, root);
  std::string path;
  // Walks from the widget upwards and puts each name in front, so "Label" becomes "Row/Label" and
  // then "PANEL/Row/Label". The panel's own name is added before the loop stops.
  for (keel::GameObject* o = object; o && o != root; o = o->Parent()) {
    std::string name = o == panel && o->GetComponent<keel::UIPanel>()
                           ? o->GetComponent<keel::UIPanel>()->PanelName()
                           : o->Name();
    path = path.empty() ? name : name + "/" + path;
    if (o == panel) break;
  }
  return path;
}

// The nearest ancestor with a non-empty pool name decides, the object itself included. An empty
// result means the object came from no named pool.
std::string TemplateOf(keel::GameObject* object) {
  for (keel::GameObject* o = object; o; o = o->Parent())
    if (auto* pooled = o->GetComponent<PoolObj>(); pooled && !pooled->PoolName.empty())
      return pooled->PoolName;
  return "";
}

// Strict: an object is not its own ancestor, which is why the collision loop tests for the same
// object separately.
bool IsAncestor(const keel::GameObject* maybe, const keel::GameObject* of) {
  for (const keel::GameObject* o = of ? of->Parent() : nullptr; o; o = o->Parent())
    if (o == maybe) return true;
  return false;
}

struct Box {
  float xMin, yMin, xMax, yMax;
  // Returns the shared area in square pixels. Boxes that are apart give a negative width or height
  // and so 0, and so does a sliver: 40 by 1 gives 0, while 40 by 2 gives 80.
  float Overlap(const Box& o) const {
    float w = std::min(xMax, o.xMax) - std::max(xMin, o.xMin);
    float h = std::min(yMax, o.yMax) - std::max(yMin, o.yMin);
    return w > kTolerance && h > kTolerance ? w * h : 0;
  }
  // One pixel of slack on every side, so ink that just touches the edge of its background still
  // counts as lying on it.
  bool Contains(const Box& o) const {
    return o.xMin >= xMin - 1 && o.xMax <= xMax + 1 && o.yMin >= yMin - 1 && o.yMax <= yMax + 1;
  }
  // A box wholly outside the clip comes out inverted, with a minimum above its maximum. Overlap
  // then finds a negative extent and returns 0, so hidden things collide with nothing.
  Box Clipped(const keel::ScreenRect& clip) const {
    return {std::max(xMin, clip.xMin), std::max(yMin, clip.yMin), std::min(xMax, clip.xMax),
            std::min(yMax, clip.yMax)};
  }
};

Box BoxOf(const keel::ScreenRect& r) {
  return {r.xMin, r.yMin, r.xMax, r.yMax};
}

// An image a player sees (not a clear hit area, not a mask with a cut-out).
bool SeenImage(const keel::UIDrawItem& item) {
  if (!item.image || item.holed || item.alpha * item.image->color.a < kVisible) return false;
  const keel::Sprite* s = item.sprite;
  // An image without a sprite counts as seen. One whose fill and border are both transparent still
  // counts if it has layers or a glyph to draw.
  return !s || s->color.a >= kVisible || s->border.a >= kVisible || !s->layers.empty() ||
         !s->glyph.empty();
}

std::string Shorten(const std::string& text) {
  std::string one = text;
  std::replace(one.begin(), one.end(), '\n', ' ');
  if (one.size() <= 60) return one;
  // Lengths are in UTF-8 bytes: 57 plus the three dots makes 60 at most. If byte 57 is a
  // continuation byte, the cut moves back to that letter's first byte; a three-byte letter at 56
  // to 58 is dropped whole, leaving 56 bytes and the dots.
  std::size_t cut = 57;
  while (cut > 0 && (static_cast<unsigned char>(one[cut]) & 0xC0) == 0x80) --cut;  // whole letters
  return one.substr(0, cut) + "...";
}

std::string Pixels(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", v);
  return text;
}

}  // namespace

const TextFitCheck::Ink& TextFitCheck::BitmapInk(const std::string& text, int pixelSize, int* width,
                                                 int* height) {
  // Scanning a bitmap is slow and the same strings return at every window, so each text and pixel
  // size is rendered once. A failed render is stored too, as ink with any false, and is not tried
  // again.
  auto key = std::make_pair(text, pixelSize);
  auto it = bitmapInk_.find(key);
  if (it == bitmapInk_.end()) {
    render::TextBitmap bitmap;
    Ink ink;
    if (text_.Render(text, pixelSize, &bitmap))
      for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
          // Four bytes per pixel with alpha last: in a bitmap 10 wide, the pixel at x 2, y 1 has
          // its alpha at byte (10 + 2) * 4 + 3 = 51.
          if (bitmap.rgba[static_cast<std::size_t>((y * bitmap.width + x) * 4 + 3)] < kCovered)
            continue;
          float fx = static_cast<float>(x), fy = static_cast<float>(y);
          // The first covered pixel sets the box; growing it from the default zeros would pin the
          // left and top edges to 0. Maxima lie one past the pixel, so a lone pixel at 5 spans 5
          // to 6.
          if (!ink.any) ink = {true, fx, fy, fx + 1, fy + 1};
          ink.xMin = std::min(ink.xMin, fx);
          ink.xMax = std::max(ink.xMax, fx + 1);
          ink.yMin = std::min(ink.yMin, fy);
          ink.yMax = std::max(ink.yMax, fy + 1);
        }
    it = bitmapInk_.emplace(key, std::make_pair(ink, std::make_pair(bitmap.width, bitmap.height)))
             .first;
  }
  *width = it->second.second.first;
  *height = it->second.second.second;
  return it->second.first;
}

TextFitCheck::Ink TextFitCheck::InkOf(const render::TextBlock& block, const render::PixelRect& rect,
                                      const render::TextFitting& fitting) {
  Ink all;
  std::vector<render::PixelRect> boxes = block.Boxes(rect, fitting.align, fitting.valign);
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    float x = boxes[i].x;
    for (const render::TextPiece& piece : block.lines[i].pieces) {
      int w = 0, h = 0;
      const Ink& ink = BitmapInk(piece.text, block.pixelSize, &w, &h);
      // Each bitmap is centred in the line's height: a 24 pixel bitmap in a 30 pixel line at y 100
      // starts at 103.
      float bottom = boxes[i].y + (block.lineHeight - static_cast<float>(h)) / 2;
      if (ink.any) {
        // Bitmap rows count down from the top while the screen's y goes up, so the two swap. With
        // bottom 103 and height 24, rows 4 to 20 become y 107 to 123.
        Ink placed{true, x + ink.xMin, bottom + static_cast<float>(h) - ink.yMax, x + ink.xMax,
                   bottom + static_cast<float>(h) - ink.yMin};
        if (!all.any) all = placed;
        all.xMin = std::min(all.xMin, placed.xMin);
        all.yMin = std::min(all.yMin, placed.yMin);
        all.xMax = std::max(all.xMax, placed.xMax);
        all.yMax = std::max(all.yMax, placed.yMax);
      }
      // Advances by the whole bitmap width, not the ink width, and also for a piece without ink
      // such as a space, or the later pieces would sit too far left.
      x += static_cast<float>(w);
    }
  }
  return all;
}

void TextFitCheck::Report(Problem problem) {
  std::string key = language_ + "|" + problem.kind + "|" + problem.window + "|" +
                    std::to_string(problem.textSize) + "|" + problem.widget + "|" + problem.text +
                    "|" + problem.detail;
  // Scripts measure the same panel many times, so an identical problem is counted and listed only
  // once per language. The detail is part of the key: the same text overflowing by another amount
  // is a new entry.
  if (!reported_.insert(key).second) return;
  ++counts_[language_][problem.kind];
  // This copy has to come before the move on the next line, which empties the problem.
  fresh_.push_back(problem);
  problems_.emplace_back(language_, std::move(problem));
}

// Leaves the engine at this window and text scale; Measure puts the old values back after its last
// call.
void TextFitCheck::MeasureAt(keel::Engine& engine, const Window& window, int textSize) {
  keel::UISystem& ui = engine.GetUI();
  engine.SetScreenSize({static_cast<float>(window.width), static_cast<float>(window.height)});
  float textScale = static_cast<float>(textSize) / 100.0f;
  ui.SetTextScale(textScale);
  keel::GameObject* root = ui.Root();
  // Taken after the size and scale are set, so that it reflects them. The entries in texts point
  // into this vector, so it must not change until the collision pass is over.
  std::vector<keel::UIDrawItem> items = ui.DrawList();
  std::vector<Measured> texts;
  for (const keel::UIDrawItem& item : items) {
    if (!item.text || item.alpha * item.text->color.a < kVisible) continue;
    std::string plain = item.text->PlainText();
    if (plain.find_first_not_of(" \n") == std::string::npos) continue;
    keel::GameObject* panel = PanelOf(item.object, root);
    auto* asPanel = panel ? panel->GetComponent<keel::UIPanel>() : nullptr;
    Measured m{&item,
               asPanel ? asPanel->PanelName()
               : panel ? panel->Name()
                       : "",
               PathOf(item.object, root),
               plain,
               {}};
    panels_.insert(m.panel);
    if (std::string row = TemplateOf(item.object); !row.empty()) templates_.insert(row);
    std::string seen = language_ + "|" + window.Name() + "|" + std::to_string(textSize) + "|" +
                       m.widget + "|" + plain;
    // The key holds window and text size, so with the default two windows and three sizes one
    // label adds up to six to this figure.
    if (seen_.insert(seen).second) ++counts_[language_]["texts"];

    render::PixelRect rect{item.rect.xMin, item.rect.yMin, item.rect.Width(), item.rect.Height()};
    render::TextFitting fitting = render::FittingOf(*item.text, item.scale, textScale);
    // Raising the minimum to the wanted size leaves the layout no room to shrink.
    if (options_.noShrink) fitting.minPixelSize = fitting.pixelSize;
    render::TextBlock block =
        render::LayOutText(render::PiecesOf(*item.text), rect, fitting, text_);
    if (block.lines.empty()) continue;
    // Not a fault, a figure: texts drawn smaller than they ask so that they fit.
    if (block.pixelSize < static_cast<int>(std::lround(fitting.pixelSize)) &&
        shrunk_.insert(seen).second)
      ++counts_[language_]["shrunk"];
    m.ink = InkOf(block, rect, fitting);
    Problem base{"", window.Name(), textSize, m.widget, Shorten(plain), ""};
    // The limit grows with the text size, less half a pixel for rounding: 14 at 125% gives 17.5 -
    // 0.5 = 17, so 17 pixels pass and 16 are reported.
    if (static_cast<float>(block.pixelSize) < options_.readablePixels * textScale - 0.5f) {
      Problem p = base;
      p.kind = "small";
      p.detail = std::to_string(block.pixelSize) + " px";
      Report(p);
    }
    if (!m.ink.any) continue;
    // The farthest the ink sticks out on any of the four sides; negative when it lies wholly
    // inside.
    float out = std::max({rect.x - m.ink.xMin, m.ink.xMax - (rect.x + rect.w), rect.y - m.ink.yMin,
                          m.ink.yMax - (rect.y + rect.h)});
    if (out > kTolerance) {
      Problem p = base;
      p.kind = "overflow";
      p.detail = Pixels(out) + " px out of its " + Pixels(rect.w) + "x" + Pixels(rect.h) +
                 " widget at " + std::to_string(block.pixelSize) + " px";
      Report(p);
    }
    // A clipped text is cut off at its clip, so only unclipped ones are held against the window's
    // edges. The widget check above applies to both.
    if (!item.clipped) {
      float cut = std::max({-m.ink.xMin, m.ink.xMax - static_cast<float>(window.width), -m.ink.yMin,
                            m.ink.yMax - static_cast<float>(window.height)});
      if (cut > kTolerance) {
        Problem p = base;
        p.kind = "window";
        p.detail = Pixels(cut) + " px beyond the window";
        Report(p);
      }
    }
    texts.push_back(std::move(m));
  }

  // Collisions: a text's ink over a neighbour it does not sit on, in the same panel.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const Measured& t = texts[i];
    if (!t.ink.any) continue;
    Box ink{t.ink.xMin, t.ink.yMin, t.ink.xMax, t.ink.yMax};
    if (t.item->clipped) ink = ink.Clipped(t.item->clip);
    for (const keel::UIDrawItem& other : items) {
      // A text is meant to lie on its own object and on its parents' pictures, so neither is a
      // neighbour.
      if (other.object == t.item->object || IsAncestor(other.object, t.item->object)) continue;
      if (PanelOf(other.object, root) != PanelOf(t.item->object, root)) continue;
      Box theirs = BoxOf(other.rect);
      std::string what;
      if (other.text) {
        auto found = std::find_if(texts.begin(), texts.end(), [&](const Measured& m) {
          return m.item->object == other.object;
        });
        // Texts that were skipped above as invisible, blank or without ink are not in the list and
        // cannot be run into.
        if (found == texts.end() || !found->ink.any) continue;
        // Addresses within one vector follow its order, so a pair is reported under the text that
        // comes first in the draw list.
        if (&*found < &t) continue;  // each pair of texts once
        theirs = {found->ink.xMin, found->ink.yMin, found->ink.xMax, found->ink.yMax};
        what = "the text of " + found->widget + " (\"" + Shorten(found->text) + "\")";
      } else {
        // A picture the whole text sits on is its background (a bar under its figure); coins
        // of a reward in flight pass over everything for a moment.
        if (!SeenImage(other) || BoxOf(other.rect).Contains(ink)) continue;
        // A bar's fill lies under the figure written on the bar.
        if (other.image->fillMethod != keel::FillMethod::None) continue;
        if (TemplateOf(other.object).rfind("TX_", 0) == 0) continue;
        what = "the picture " + PathOf(other.object, root);
      }
      // Both boxes are now cut to their own clips, so only parts that are really shown can
      // collide.
      if (other.clipped) theirs = theirs.Clipped(other.clip);
      if (ink.Overlap(theirs) <= 0) continue;
      Problem p{"collision", window.Name(),   textSize,
                t.widget,    Shorten(t.text), "runs into " + what};
      Report(p);
    }
  }
}

keel::Json TextFitCheck::Measure(keel::Engine& engine) {
  keel::Vec2 screen = engine.ScreenSize();
  float textScale = engine.GetUI().TextScale();
  // Only this call's new problems are returned; problems_ keeps the whole run's list.
  fresh_.clear();
  for (const Window& window : options_.windows)
    for (int size : options_.textSizes) MeasureAt(engine, window, size);
  engine.SetScreenSize(screen);
  engine.GetUI().SetTextScale(textScale);
  keel::Json problems = keel::Json::array();
  for (const Problem& p : fresh_)
    problems.push_back({{"kind", p.kind},
                        {"window", p.window},
                        {"textSize", p.textSize},
                        {"widget", p.widget},
                        {"text", p.text},
                        {"detail", p.detail}});
  // "ok" says that the measuring ran, not that everything fits. The run treats a false "ok" as a
  // failed script line, and reads the problems from the check itself.
  return {{"ok", true}, {"language", language_}, {"problems", problems}};
}

keel::Json TextFitCheck::Summary() const {
  keel::Json out = keel::Json::object();
  for (const auto& [language, kinds] : counts_) {
    keel::Json row = keel::Json::object();
    // Kinds that never occurred are written as 0, since the run reads these fields as integers
    // without testing for them. "texts" and "shrunk" are figures, not problems.
    for (const char* kind : {"texts", "overflow", "window", "collision", "small", "shrunk"}) {
      auto it = kinds.find(kind);
      row[kind] = it == kinds.end() ? 0 : it->second;
    }
    out[language] = row;
  }
  return out;
}

}  // namespace Oxbeam::textfit
