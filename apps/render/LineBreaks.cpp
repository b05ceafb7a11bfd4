// Greedy line filling over break units measured by the caller's font.
#include "LineBreaks.h"

#include "ThaiBreaker.h"

namespace Oxbeam::render {
namespace {

// Punctuation that stays with the character before it.
bool StaysBehind(char32_t cp) {
  static const std::u32string kStayBehind = U"，。！？、；：）」』】》…";
  return kStayBehind.find(cp) != std::u32string::npos;
}

// CJK ideographs, kana, Hangul and fullwidth forms: a line may break before and after them.
bool IsWide(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// The code point starting at text[i] and its length in bytes (a broken byte stands for itself).
char32_t Decode(const std::string& text, std::size_t i, std::size_t* length) {
  auto c = static_cast<unsigned char>(text[i]);
  std::size_t extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  std::size_t k = 1;
  for (; k <= extra && i + k < text.size(); ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  *length = k;
  return cp;
}

}  // namespace

bool IsThai(char32_t cp) {
  return cp >= 0x0E00 && cp <= 0x0E7F;
}

std::vector<std::string> BreakUnits(const std::string& utf8) {
  struct Char {
    char32_t cp;
    std::size_t start, length;
  };
  std::vector<Char> chars;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    char32_t cp = Decode(utf8, i, &length);
    chars.push_back({cp, i, length});
    i += length;
  }
  // Where a line may break, before each character.
  std::vector<bool> before(chars.size(), false);
  bool breakAfter = false;  // a line may break after the previous character
  for (std::size_t k = 0; k < chars.size(); ++k) {
    char32_t cp = chars[k].cp;
    bool space = cp == ' ', stays = StaysBehind(cp), wide = IsWide(cp) && !stays;
    before[k] = k > 0 && !stays && !space && (breakAfter || wide);
    breakAfter = space || wide || stays;
  }
  // Thai words follow each other without spaces: the dictionary finds their boundaries.
  for (std::size_t k = 0; k < chars.size();) {
    if (!IsThai(chars[k].cp)) {
      ++k;
      continue;
    }
    std::size_t end = k;
    std::u32string run;
    while (end < chars.size() && IsThai(chars[end].cp)) run.push_back(chars[end++].cp);
    for (std::size_t p : ThaiBreaker::Breaks(run)) before[k + p] = true;
    k = end;
  }
  std::vector<std::string> units;
  std::string current;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if (before[k] && !current.empty()) {
      units.push_back(current);
      current.clear();
    }
    current.append(utf8, chars[k].start, chars[k].length);
  }
  if (!current.empty()) units.push_back(current);
  return units;
}

std::vector<std::vector<TextPiece>> WrapLine(
    const std::vector<TextPiece>& line, float maxWidth,
    const std::function<float(const std::string&)>& width) {
  // A line is measured whole as it grows: the sum of its words' widths may be a few pixels
  // short of the drawn line (kerning, rounding), enough to let a line leave its widget.
  auto trimmed = [](std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  };
  std::vector<std::vector<TextPiece>> out(1);
  float finished = 0;  // the current line's pieces before its last one
  for (const TextPiece& piece : line)
    for (std::string unit : BreakUnits(piece.text)) {
      std::vector<TextPiece>* current = &out.back();
      bool joins = !current->empty() && current->back().color == piece.color;
      float before = joins || current->empty() ? finished : finished + width(current->back().text);
      std::string last = (joins ? current->back().text : std::string()) + unit;
      if (!current->empty() && before + width(trimmed(last)) > maxWidth) {
        out.emplace_back();
        current = &out.back();
        finished = 0;
        joins = false;
        std::size_t lead = unit.find_first_not_of(' ');
        if (lead == std::string::npos) continue;  // spaces at a break vanish
        unit = unit.substr(lead);
      }
      if (joins) {
        current->back().text += unit;
      } else {
        if (!current->empty()) finished += width(current->back().text);
        current->push_back({unit, piece.color});
      }
    }
  return out;
}

}  // namespace Oxbeam::render
