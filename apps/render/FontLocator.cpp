// Every face of the CJK collection carries Latin, Cyrillic, Greek, kana and Hangul too; the faces
// differ in how they draw the Han characters.
#include "FontLocator.h"

#include <filesystem>

#ifdef OXBEAM_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace Oxbeam::render {
namespace {

// The faces in the collection's order: JP, KR, SC, TC, HK.
constexpr const char* kFaceNames[] = {"Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC",
                                      "Noto Sans CJK TC"};

#ifdef OXBEAM_HAVE_FONTCONFIG
// The face must be 0 to 3, as it indexes kFaceNames unchecked; FindInterfaceFont sees to that.
std::optional<FontFile> AskFontconfig(int face) {
  if (!FcInit()) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFaceNames[face]));
  // FcFontMatch expects both substitutions to have been made on the pattern first.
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
      // The file string belongs to match, so the result is filled in before match is destroyed.
      // The index stays 0 if the pattern names none.
      found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return found;
}
#endif

}  // namespace

// Asks fontconfig for the closest font to a pattern holding just this character, then accepts the
// answer only if its character set really includes it. Without fontconfig there is never a
// fallback, and FontChain reports what the interface font lacks as missing.
std::optional<FontFile> FindFontWith(char32_t character) {
#ifdef OXBEAM_HAVE_FONTCONFIG
  if (!FcInit()) return std::nullopt;
  std::optional<FontFile> found;
  FcPattern* pattern = FcPatternCreate();
  FcCharSet* set = FcCharSetCreate();
  FcCharSetAddChar(set, static_cast<FcChar32>(character));
  FcPatternAddCharSet(pattern, FC_CHARSET, set);
  // This steers the match towards TrueType files but doesn't exclude others.
  FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetCharSet(match, FC_CHARSET, 0, &has) == FcResultMatch &&
        FcCharSetHasChar(has, static_cast<FcChar32>(character)) &&
        FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      found = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(match);
  }
  // The pattern holds its own reference to the set, so both are released here.
  FcCharSetDestroy(set);
  FcPatternDestroy(pattern);
  return found;
#else
  (void)character;
  return std::nullopt;
#endif
}

std::optional<FontFile> FindInterfaceFont(int cjkFace) {
  // An unknown face becomes 2, Simplified Chinese: 7 is treated as 2.
  if (cjkFace < 0 || cjkFace > 3) cjkFace = 2;
#ifdef OXBEAM_HAVE_FONTCONFIG
  // The fixed paths below serve builds without fontconfig, and also the case where its best answer
  // isn't a Noto CJK face.
  if (auto found = AskFontconfig(cjkFace)) return found;
#endif
  for (const char* path : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
                           "/usr/share/fonts/opentype/noto-cjk/NotoSansCJK-Regular.ttc"}) {
    // The error code overload makes an unreadable folder count as no file instead of throwing.
    std::error_code ec;
    // The face number doubles as the index inside the collection because both follow the order of
    // kFaceNames, so 3 opens the TC face.
    if (std::filesystem::exists(path, ec)) return FontFile{path, cjkFace};
  }
  return std::nullopt;
}

void ReleaseFontLookups() {
#ifdef OXBEAM_HAVE_FONTCONFIG
  // Both lookups have destroyed their patterns by the time they return, so nothing here still
  // refers to fontconfig's data. A later lookup loads it again through FcInit.
  FcFini();
#endif
}

}  // namespace Oxbeam::render
