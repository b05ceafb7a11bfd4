// Finds the fonts the interface uses on the system: Noto Sans CJK in the face of a language, and
// fonts for the characters it lacks.
#pragma once

#include <optional>
#include <string>

namespace Oxbeam::render {

struct FontFile {
  std::string path;
  int faceIndex = 0;  // the face inside a font collection (.ttc)
};

// Noto Sans CJK, face 0 to 3 of the collection (Japanese, Korean, Simplified and Traditional
// Chinese): fontconfig first, then the places Debian's fonts-noto-cjk installs to.
std::optional<FontFile> FindInterfaceFont(int cjkFace = 2);
// A system font that has the character (symbols the CJK font lacks, such as sprite glyphs).
std::optional<FontFile> FindFontWith(char32_t character);
// Lets the font lookup library free what it holds (at the end of the run).
void ReleaseFontLookups();

}  // namespace Oxbeam::render
