// Reading the ui command's answers, and the numbers the game shows in its own format.
#include "BotScreen.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Oxbeam {

// Turns one panel's JSON answer into a flat list of widgets, kept in the order received, which the
// lookups then scan from front to back. Reading drops the old widgets first, so an answer without
// a widgets array leaves the panel empty, and pointers from earlier lookups no longer hold. Fill,
// interactable and position stay unset unless the answer has them with the right type, so a
// missing value differs from zero or false. Amounts and counters share one number parser at the
// end.
void BotPanel::Read(const keel::Json& answer) {
  widgets_.clear();
  if (!answer.contains("widgets") || !answer["widgets"].is_array()) return;
  for (const keel::Json& w : answer["widgets"]) {
    BotWidget widget;
    widget.path = w.value("name", "");
    widget.text = w.value("text", "");
    widget.sprite = w.value("sprite", "");
    if (w.contains("fill") && w["fill"].is_number()) widget.fill = w["fill"].get<double>();
    if (w.contains("interactable") && w["interactable"].is_boolean())
      widget.interactable = w["interactable"].get<bool>();
    if (w.contains("x") && w["x"].is_number() && w.contains("y") && w["y"].is_number())
      widget.at = std::make_pair(w["x"].get<double>(), w["y"].get<double>());
    widgets_.push_back(std::move(widget));
  }
}

const BotWidget* BotPanel::Find(std::string_view path) const {
  for (const BotWidget& w : widgets_)
    if (w.path == path) return &w;
  return nullptr;
}

bool BotPanel::CanPress(std::string_view path) const {
  const BotWidget* w = Find(path);
  // A widget that never reported interactable, such as a plain label, counts as not pressable.
  return w && w->interactable.value_or(false);
}

std::string BotPanel::Text(std::string_view path) const {
  const BotWidget* w = Find(path);
  return w ? w->text : std::string();
}

std::optional<double> BotPanel::Amount(std::string_view path) const {
  const BotWidget* w = Find(path);
  return w ? ParseShownAmount(w->text) : std::nullopt;
}

const BotWidget* BotPanel::FindEnding(std::string_view tail) const {
  for (const BotWidget& w : widgets_) {
    std::string_view p = w.path;
    if (p == tail) return &w;
    // The tail must start at a path step: "Button_buy" matches "Row[2]/Button_buy" but not
    // "Row[2]/BigButton_buy". The strict size test keeps the index of the slash from going below
    // zero.
    if (p.size() > tail.size() && p.substr(p.size() - tail.size()) == tail &&
        p[p.size() - tail.size() - 1] == '/')
      return &w;
  }
  return nullptr;
}

std::vector<std::string> BotPanel::Rows(std::string_view list) const {
  std::vector<std::string> rows;
  // The closing slash keeps a sibling such as "Content2" out of the rows of "Content".
  std::string prefix = std::string(list) + "/";
  for (const BotWidget& w : widgets_) {
    if (w.path.compare(0, prefix.size(), prefix) != 0) continue;
    std::size_t end = w.path.find('/', prefix.size());
    // Cuts the path after the child's own name: for list "Bg/Content", "Bg/Content/Item[2]/Icon"
    // gives "Bg/Content/Item[2]". Without a further slash, end is npos and the whole path is the
    // row.
    std::string row = w.path.substr(0, end);
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  }
  return rows;
}

BotPanel& BotScreen::Add(std::string name, std::string level) {
  // The reference holds only until the next Add or Clear, since a growing vector moves its panels.
  return panels_.emplace_back(std::move(name), std::move(level));
}

const BotPanel* BotScreen::Panel(std::string_view name) const {
  for (const BotPanel& p : panels_)
    if (p.Name() == name) return &p;
  return nullptr;
}

const BotPanel* BotScreen::TopPopUp() const {
  // Panels are in opening order, so the search runs backwards to meet the newest pop-up first.
  for (auto it = panels_.rbegin(); it != panels_.rend(); ++it)
    if (it->IsPopUp()) return &*it;
  return nullptr;
}

std::vector<std::string> BotScreen::Names() const {
  std::vector<std::string> names;
  for (const BotPanel& p : panels_) names.push_back(p.Name());
  return names;
}

namespace {
// The number starting at text[i], with its thousands suffix; end is set past it.
std::optional<double> NumberAt(std::string_view text, std::size_t i, std::size_t* end) {
  std::size_t j = i;
  while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.'))
    ++j;
  std::string digits(text.substr(i, j - i));
  char* stop = nullptr;
  double value = std::strtod(digits.c_str(), &stop);
  if (stop == digits.c_str()) return std::nullopt;
  if (j < text.size()) {
    // The suffix counts only directly after the digits and in upper case: "3.5M/m" gives 3500000
    // and leaves "/m" unread.
    switch (text[j]) {
      case 'K':
        value *= 1e3, ++j;
        break;
      case 'M':
        value *= 1e6, ++j;
        break;
      case 'B':
        value *= 1e9, ++j;
        break;
      case 'T':
        value *= 1e12, ++j;
        break;
      default:
        break;
    }
  }
  *end = j;
  return value;
}

std::size_t FirstDigit(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i]))) return i;
  return std::string_view::npos;
}
}  // namespace

std::optional<double> ParseShownAmount(std::string_view text) {
  std::size_t i = FirstDigit(text, 0), end = 0;
  if (i == std::string_view::npos) return std::nullopt;
  std::optional<double> value = NumberAt(text, i, &end);
  // Only a minus touching the first digit negates, so "-1.5K" is -1500 while "+20" stays 20.
  if (value && i > 0 && text[i - 1] == '-') *value = -*value;
  return value;
}

std::optional<std::pair<double, double>> ParseShownCounter(std::string_view text) {
  std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  // Each half takes its own suffix, so "1.2K/3K" gives 1200 and 3000; a half without a number
  // voids the whole counter.
  std::optional<double> have = ParseShownAmount(text.substr(0, slash));
  std::optional<double> need = ParseShownAmount(text.substr(slash + 1));
  if (!have || !need) return std::nullopt;
  return std::make_pair(*have, *need);
}

}  // namespace Oxbeam
