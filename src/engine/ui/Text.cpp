// Rich-text parsing: nested colour tags, an unmatched closing tag is kept as text.
#include "engine/ui/Text.h"

#include <map>

namespace keel {

// Reads a text widget's fields and interprets its colour tags. Scan is the one tag reader: Runs,
// VisibleLength and VisiblePrefix each pass it callbacks, so they agree on what is a tag and what
// is visible. PlainText joins the result of Runs. The raw text is stored with its tags and parsed
// again on each call.
void Text::Load(const Json& fields) {
  LoadGraphic(fields);
  text_ = JsonString(fields, "text", text_);
  fontSize = JsonFloat(fields, "fontSize", fontSize);
  wrap = JsonBool(fields, "wrap", wrap);
  // Unlike the fields above, a missing alignment does not keep the current one: it becomes middle
  // here and center below, as does an unknown word.
  std::string valign = JsonString(fields, "valign", "middle");
  verticalAlignment = valign == "top"      ? TextVerticalAlign::Top
                      : valign == "bottom" ? TextVerticalAlign::Bottom
                                           : TextVerticalAlign::Middle;
  std::string align = JsonString(fields, "align", "center");
  alignment = align == "left"    ? TextAlign::Left
              : align == "right" ? TextAlign::Right
                                 : TextAlign::Center;
}

std::optional<Color> Text::ParseTagColor(const std::string& value) {
  static const std::map<std::string, Color> kNamed = {
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"blue", {0, 0, 1, 1}},          {"white", {1, 1, 1, 1}},
      {"black", {0, 0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f, 1}},
      {"orange", {1, 0.65f, 0, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
      {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}},       {"lime", {0, 1, 0, 1}},
  };
  std::string v = value;
  // Drops the first and last characters, so "red" in quotes (5 characters) becomes the 3 in
  // between. The size check keeps size - 2 from wrapping below zero.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
  if (auto it = kNamed.find(v); it != kNamed.end()) return it->second;
  return ParseColor(v);
}

namespace {
// Walks rich text: open(colour) at each colour tag, close() at each closing tag that closes
// one, and text(i) for every other byte (an unmatched closing tag is text).
template <typename Open, typename Close, typename Byte>
void Scan(const std::string& s, Open open, Close close, Byte text) {
  // Counts the open colour tags. For "<color=red>12</color> left" the calls are open(red, 0, 11),
  // text(11), text(12), close(13, 21), then text for bytes 21 to 25.
  int depth = 0;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, 7, "<color=") == 0) {
      std::size_t end = s.find('>', i);
      // With no '>' or an unknown colour, control falls through to text(), so the tag comes out
      // byte by byte as written and depth stays as it was.
      if (end != std::string::npos)
        if (std::optional<Color> c = Text::ParseTagColor(s.substr(i + 7, end - i - 7))) {
          open(*c, i, end + 1);
          ++depth;
          i = end + 1;
          continue;
        }
    } else if (s.compare(i, 8, "</color>") == 0 && depth > 0) {
      close(i, i + 8);
      --depth;
      i += 8;
      continue;
    }
    text(i++);
  }
}

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters:
// C3 A9 is one.
bool StartsCodePoint(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}
}  // namespace

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs;
  // The widget's own colour is the bottom entry; it is never popped, because Scan calls close only
  // for a tag it has opened.
  std::vector<Color> stack{color};
  std::string current;
  // Must run before the stack changes, since the pending text belongs to the colour on top.
  // Neighbours of equal colour merge: two red tags around "a" and "b" with nothing between give
  // one run "ab".
  auto flush = [&] {
    if (current.empty()) return;
    if (!runs.empty() && runs.back().color == stack.back())
      runs.back().text += current;
    else
      runs.push_back({current, stack.back()});
    current.clear();
  };
  Scan(
      text_,
      [&](Color c, std::size_t, std::size_t) {
        flush();
        stack.push_back(c);
      },
      [&](std::size_t, std::size_t) {
        flush();
        stack.pop_back();
      },
      [&](std::size_t i) { current += text_[i]; });
  flush();
  return runs;
}

std::size_t Text::VisibleLength(const std::string& rich) {
  std::size_t n = 0;
  Scan(
      rich, [](Color, std::size_t, std::size_t) {}, [](std::size_t, std::size_t) {},
      [&](std::size_t i) { n += StartsCodePoint(rich[i]) ? 1 : 0; });
  return n;
}

std::string Text::VisiblePrefix(const std::string& rich, std::size_t count) {
  std::string out;
  std::size_t seen = 0;
  bool full = false;  // the count is reached: only the rest of the last character follows
  Scan(
      rich,
      [&](Color, std::size_t from, std::size_t to) {
        if (!full) out.append(rich, from, to - from);
      },
      [&](std::size_t from, std::size_t to) {
        if (!full) out.append(rich, from, to - from);
      },
      [&](std::size_t i) {
        if (StartsCodePoint(rich[i])) {
          // The cut falls at the start of the character after the last wanted one, so continuation
          // bytes and a closing tag right behind that one are still copied. With count 2,
          // "<color=red>abc</color>" gives "<color=red>ab"; Runs still colours it red, as its last
          // flush needs no closing tag.
          if (seen == count) full = true;
          ++seen;
        }
        if (!full) out += rich[i];
      });
  return out;
}

std::string Text::PlainText() const {
  std::string out;
  for (const TextRun& run : Runs()) out += run.text;
  return out;
}

}  // namespace keel
