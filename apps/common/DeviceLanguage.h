// The game's language code (English 10, Simplified Chinese 40 ...) of a locale as the system
// names it: a language ("zh", "pt") and a country or region ("TW", "BR"), either may be empty.
#pragma once

namespace Oxbeam {

int LanguageCodeOf(const char* language, const char* country);

}  // namespace Oxbeam
