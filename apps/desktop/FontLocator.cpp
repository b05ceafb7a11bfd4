// The Simplified Chinese face carries Latin letters too, so one font serves both languages.
#include "FontLocator.h"

#include <filesystem>

#ifdef OXBEAM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Oxbeam::desktop {
namespace {

// Chooses font files from those installed on the system. The interface font comes from fontconfig
// if it is built in and names a Noto CJK face, otherwise from a few fixed paths, where this
// constant selects the face because nothing else reports it. FindFontWith instead accepts whatever
// family fontconfig offers, provided the font really has the character; without fontconfig it
// finds nothing. Finding no font is an ordinary result, returned as nullopt.
constexpr int kSimplifiedChineseFace = 2;  // JP, KR, SC, TC, HK in the collection

#ifdef OXBEAM_HAVE_FONTCONFIG
std::optional<FontFile> AskFontconfig() {
  if (!FcInit()) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
  // FcFontMatch expects a pattern that has been through both substitutions; without them the
  // user's rules and the default values are missing from the match.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcChar8* family = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // fontconfig always answers with something; only a Noto CJK face will do.
    if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
        std::string(reinterpret_cast<const char*>(family)).find("Noto Sans CJK") !=
            std::string::npos) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      // family and file point into match, so the path is copied into the FontFile before the
      // pattern is destroyed.
      found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}
#endif

}  // namespace

std::optional<FontFile> FindFontWith(char32_t character) {
#ifdef OXBEAM_HAVE_FONTCONFIG
  if (!FcInit()) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, static_cast<FcChar32>(character));
  FcPatternAddCharSet(pattern, FC_CHARSET, set);
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // The match is only the closest font, which may still lack the character, so its own character
    // set is checked before it is accepted.
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetHasChar(has, static_cast<FcChar32>(character)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  // The pattern keeps its own hold on the set, so the one created here is released separately.
  FcCharSetDestroy(set);
  FcPatternDestroy(pattern);
  return found;
#else
  (void)character;
  return std::nullopt;
#endif
}

std::optional<FontFile> FindInterfaceFont() {
#ifdef OXBEAM_HAVE_FONTCONFIG
  if (auto found = AskFontconfig()) return found;
#endif
  for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc"}) {
    // With an error code, a path that cannot be examined counts as absent and does not throw.
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) return FontFile{path, kSimplifiedChineseFace};
  }
  return std::nullopt;
}

}  // namespace Oxbeam::desktop
