// The language-to-face choice both text back-ends share.
#include "TextRasterizer.h"

#include "core/LocalizationManager.h"

namespace Oxbeam::render {

// Maps a language code to the CJK face for its Han characters; a code outside the three named
// cases, Chinese or not, gets the Simplified Chinese face.
CjkFace FaceForLanguage(int languageCode) {
  switch (static_cast<LanguageCode>(languageCode)) {
    case LanguageCode::Japanese:
      return CjkFace::Japanese;
    case LanguageCode::Korean:
      return CjkFace::Korean;
    case LanguageCode::ChineseTraditional:
      return CjkFace::TraditionalChinese;
    default:
      return CjkFace::SimplifiedChinese;
  }
}

}  // namespace Oxbeam::render
