// Where a drawn text may break into lines: between words (at spaces, and for Thai, which has none
// between words, where its dictionary says), and between CJK characters (not before the
// punctuation that belongs to the character in front of it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TextLayout.h"

namespace Oxbeam::render {

// The units a line may break between: words with their trailing spaces, and single wide
// characters with the punctuation after them. Joined again they give the text back.
std::vector<std::string> BreakUnits(const std::string& utf8);

// One line of coloured pieces cut into lines no wider than maxWidth (a unit wider than that
// gets a line of its own); spaces where a line breaks are dropped.
std::vector<std::vector<TextPiece>> WrapLine(const std::vector<TextPiece>& line, float maxWidth,
                                             const std::function<float(const std::string&)>& width);

}  // namespace Oxbeam::render
