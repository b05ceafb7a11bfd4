// Runs are chosen character by character: keep the current font while it has the character,
// else the interface font, else the first system font fontconfig knows with it.
#include "FontChain.h"

#include <algorithm>

#include "FontLocator.h"

namespace Oxbeam::render {
namespace {

// Scripts that need their own shaping rules (marks above and below, ligatures).
const char* ScriptOf(char32_t cp) {
  // Only the Thai block, U+0E00 to U+0E7F, gets a script name. Null tells callers to leave both
  // shaping and size alone.
  if (cp >= 0x0E00 && cp <= 0x0E7F) return "Thai";
  return nullptr;
}

// Characters every font may lack without harm: line breaks and other controls.
bool Invisible(char32_t cp) {
  // These count as present in whatever font is current, so a line break or a zero-width joiner
  // neither splits a run nor lands in the missing list.
  return cp < 0x20 || (cp >= 0x200B && cp <= 0x200D) || cp == 0xFEFF;
}

bool Has(TTF_Font* font, char32_t cp) {
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

}  // namespace

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of bytes that follow, and a stray continuation byte (0x80 to
    // 0xBF) gets 0 and stands for itself. For C3 A9, extra is 1, the mask 0x1F leaves 3, and 3 <<
    // 6 | 0x29 gives U+00E9.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

FontChain::~FontChain() {
  Close();
}

// Font pointers held in runs made earlier dangle after this. The fallback file names stay, as they
// don't depend on open fonts.
void FontChain::Close() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
}

bool FontChain::Init(CjkFace face, std::string* problem) {
  face_ = face;
  std::optional<FontFile> found = FindInterfaceFont(static_cast<int>(face));
  if (!found) {
    if (problem)
      *problem =
          "no Noto Sans CJK font found (install Debian's fonts-noto-cjk); texts are not drawn";
    return false;
  }
  mainPath_ = found->path;
  mainIndex_ = found->faceIndex;
  // Opening one size proves the file usable. On failure the path is cleared, which makes Main
  // return null and SetFace refuse from then on.
  if (!Main(24)) {
    if (problem) *problem = "cannot open the font " + mainPath_ + ": " + TTF_GetError();
    mainPath_.clear();
    return false;
  }
  return true;
}

bool FontChain::SetFace(CjkFace face) {
  if (face == face_ || mainPath_.empty()) return false;
  std::optional<FontFile> found = FindInterfaceFont(static_cast<int>(face));
  // Leaving before Close keeps the old face and its open fonts working when the new one isn't
  // found.
  if (!found) return false;
  Close();
  face_ = face;
  mainPath_ = found->path;
  mainIndex_ = found->faceIndex;
  return true;
}

TTF_Font* FontChain::Open(const std::string& path, int face, int pixelSize) {
  // Clamped before the key is built, so sizes 2 and 3 share the entry for 4.
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(path + "#" + std::to_string(face), pixelSize);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(path.c_str(), pixelSize, face);
  // A failed open is stored as null too, so the file isn't tried again until Close.
  fonts_[key] = font;
  return font;
}

TTF_Font* FontChain::Main(int pixelSize) {
  if (mainPath_.empty()) return nullptr;
  return Open(mainPath_, mainIndex_, pixelSize);
}

TTF_Font* FontChain::FallbackFor(char32_t cp, int pixelSize) {
  auto file = fallbackFiles_.find(cp);
  // Each character is looked up once. An empty path records that nothing was found.
  if (file == fallbackFiles_.end()) {
    std::optional<FontFile> found = FindFontWith(cp);
    file = fallbackFiles_.emplace(cp, found ? found->path : std::string()).first;
  }
  if (file->second.empty()) return nullptr;
  // Thai letters of the Thai font are small beside the interface font's: a size up matches them.
  const char* script = ScriptOf(cp);
  // Integer arithmetic: 24 becomes 264 / 10 = 26.
  TTF_Font* font = Open(file->second, 0, script ? pixelSize * 11 / 10 : pixelSize);
  if (font && script) TTF_SetFontScriptName(font, script);
  // Checked on the opened font itself, which also covers a file that failed to open.
  return Has(font, cp) ? font : nullptr;
}

std::vector<FontRun> FontChain::Runs(const std::string& text, int pixelSize,
                                     std::u32string* missing) {
  std::vector<FontRun> runs;
  TTF_Font* main = Main(pixelSize);
  if (!main) return runs;
  for (char32_t cp : DecodeUtf8(text)) {
    TTF_Font* current = runs.empty() ? nullptr : runs.back().font;
    TTF_Font* font = nullptr;
    if (Invisible(cp) || Has(current, cp))
      font = current ? current : main;
    else if (Has(main, cp))
      font = main;
    else if (TTF_Font* other = FallbackFor(cp, pixelSize))
      font = other;
    else {
      font = current ? current : main;  // drawn as the font's box
      if (missing) missing->push_back(cp);
    }
    const char* script = ScriptOf(cp);
    // With a Thai font that has digits, "A", a Thai letter and "1" give two runs: "A" in the main
    // font, the rest in the Thai one.
    if (runs.empty() || runs.back().font != font) runs.push_back({font, "", script});
    // A run that began with neutral characters takes the script of its first Thai letter.
    if (script && !runs.back().script) runs.back().script = script;
    AppendUtf8(runs.back().text, cp);
  }
  return runs;
}

}  // namespace Oxbeam::render
