// Rich-text parsing: nested colour tags, an unmatched closing tag is kept as text.
#include "engine/ui/Text.h"

#include <map>

namespace keel {

void Text::Load(const Json& fields) {
  LoadGraphic(fields);
  text_ = JsonString(fields, "text", text_);
  fontSize = JsonFloat(fields, "fontSize", fontSize);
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
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
  if (auto it = kNamed.find(v); it != kNamed.end()) return it->second;
  return ParseColor(v);
}

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs;
  std::vector<Color> stack{color};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    if (!runs.empty() && runs.back().color == stack.back())
      runs.back().text += current;
    else
      runs.push_back({current, stack.back()});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text_.size()) {
    if (text_.compare(i, 7, "<color=") == 0) {
      std::size_t close = text_.find('>', i);
      if (close != std::string::npos) {
        if (std::optional<Color> c = ParseTagColor(text_.substr(i + 7, close - i - 7))) {
          flush();
          stack.push_back(*c);
          i = close + 1;
          continue;
        }
      }
    } else if (text_.compare(i, 8, "</color>") == 0 && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += 8;
      continue;
    }
    current += text_[i++];
  }
  flush();
  return runs;
}

std::string Text::PlainText() const {
  std::string out;
  for (const TextRun& run : Runs()) out += run.text;
  return out;
}

}  // namespace keel
