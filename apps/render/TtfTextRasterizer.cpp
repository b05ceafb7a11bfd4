// SDL_ttf starts with the first painter and stops after its fonts are closed.
#include "TtfTextRasterizer.h"

#include <algorithm>
#include <cstring>

#include "FontLocator.h"
#include "engine/Log.h"

namespace Oxbeam::render {

// Measures and draws text with SDL_ttf by splitting a string into runs, each with its own font and
// optional script. Start initialises the library and finds the fonts; Width then adds up the
// widths of the runs, while Render has RenderRuns join them into one surface and copies that out
// as tightly packed rows. The destructor quits the library only if this object's Start initialised
// it.
TtfTextRasterizer::~TtfTextRasterizer() {
  fonts_.Close();  // the fonts close before the library does
  if (started_ && TTF_WasInit()) TTF_Quit();
  ReleaseFontLookups();
}

bool TtfTextRasterizer::Start(std::string* problem) {
  if (TTF_Init() != 0) {
    if (problem) *problem = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return false;
  }
  // Set before the font search, so the destructor still balances TTF_Init when no font is found.
  started_ = true;
  bool found = fonts_.Init(CjkFace::SimplifiedChinese, problem);
  int major = 0, minor = 0, patch = 0;
  TTF_GetHarfBuzzVersion(&major, &minor, &patch);
  keel::Log::Info(major == 0 && minor == 0
                      ? std::string("text: SDL_ttf without HarfBuzz; complex scripts unshaped")
                      : "text: shaped by HarfBuzz " + std::to_string(major) + "." +
                            std::to_string(minor) + "." + std::to_string(patch));
  return found;
}

float TtfTextRasterizer::LineHeight(int pixelSize) {
  TTF_Font* font = fonts_.Main(pixelSize);
  return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

float TtfTextRasterizer::Width(const std::string& text, int pixelSize) {
  float total = 0;
  for (const FontRun& run : fonts_.Runs(text, pixelSize)) {
    int w = 0, h = 0;
    // RenderRuns sets the script the same way before drawing, so measured and drawn runs are
    // shaped alike.
    if (run.script) TTF_SetFontScriptName(run.font, run.script);
    if (TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += static_cast<float>(w);
  }
  return total;
}

bool TtfTextRasterizer::Render(const std::string& text, int pixelSize, TextBitmap* out) {
  SDL_Surface* rendered = RenderRuns(fonts_.Runs(text, pixelSize));
  if (!rendered) return false;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return false;
  out->width = rgba->w;
  out->height = rgba->h;
  std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  out->rgba.resize(row * static_cast<std::size_t>(rgba->h));
  // Copied row by row because a surface's pitch may exceed width times 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out->rgba.data() + row * static_cast<std::size_t>(y),
                static_cast<const std::uint8_t*>(rgba->pixels) +
                    static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(y),
                row);
  SDL_FreeSurface(rgba);
  return true;
}

SDL_Surface* TtfTextRasterizer::RenderRuns(const std::vector<FontRun>& runs) {
  const SDL_Color white{255, 255, 255, 255};
  std::vector<SDL_Surface*> parts;
  int width = 0, ascent = 0, descent = 0;
  for (const FontRun& run : runs) {
    if (run.script) TTF_SetFontScriptName(run.font, run.script);
    SDL_Surface* part = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
    if (!part) continue;
    parts.push_back(part);
    width += part->w;
    ascent = std::max(ascent, TTF_FontAscent(run.font));
    descent = std::max(descent, part->h - TTF_FontAscent(run.font));
  }
  // A lone run needs no joining; its surface passes to the caller, which frees it.
  if (parts.size() == 1) return parts.front();
  SDL_Surface* whole = nullptr;
  if (!parts.empty() && width > 0)
    whole =
        SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888);
  int x = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (whole) {
      // Copies colour and alpha unchanged; blending onto the clear surface would darken the white
      // of partly covered edges.
      SDL_SetSurfaceBlendMode(parts[i], SDL_BLENDMODE_NONE);
      // Lowers each run so the baselines meet: with ascents 20 and 15, the second starts at y = 5.
      SDL_Rect at{x, ascent - TTF_FontAscent(runs[i].font), parts[i]->w, parts[i]->h};
      SDL_BlitSurface(parts[i], nullptr, whole, &at);
      x += parts[i]->w;
    }
    // Freed even when whole is null, in which case Render returns false.
    SDL_FreeSurface(parts[i]);
  }
  return whole;
}

}  // namespace Oxbeam::render
