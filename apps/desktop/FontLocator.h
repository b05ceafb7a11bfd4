// Finds the CJK font the interface uses (Noto Sans CJK, Simplified Chinese face) on the system.
#pragma once

#include <optional>
#include <string>

namespace Oxbeam::desktop {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // the face inside a font collection (.ttc)
};

// fontconfig first, then the places Debian's fonts-noto-cjk installs to.
std::optional<FontFile> FindInterfaceFont();
// A system font that has the character (symbols the CJK font lacks, such as sprite glyphs).
std::optional<FontFile> FindFontWith(char32_t character);

}  // namespace Oxbeam::desktop
