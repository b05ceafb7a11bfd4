// What the screen shows the autoplay bot: the open panels and each one's visible widgets, read
// from the answers of the script's `ui` command, with the lookups a player's eye makes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace Oxbeam {

struct BotWidget {
  std::string path;  // below its panel: "Bg/List/Content/UpgradeItemBg[2]/Button_buy"
  std::string text;
  std::string sprite;
  std::optional<double> fill;
  std::optional<bool> interactable;             // set for buttons, toggles and the like
  std::optional<std::pair<double, double>> at;  // the pivot's screen point
};

class BotPanel {
 public:
  BotPanel(std::string name, std::string level)
      : name_(std::move(name)), level_(std::move(level)) {}
  // Reads the widgets of a `ui PANEL` answer.
  void Read(const keel::Json& answer);

  const std::string& Name() const { return name_; }
  bool IsPopUp() const { return level_ == "PopUI"; }
  const std::vector<BotWidget>& Widgets() const { return widgets_; }

  // The widget at exactly this path, if shown.
  const BotWidget* Find(std::string_view path) const;
  bool Shows(std::string_view path) const { return Find(path) != nullptr; }
  // A shown button a press would reach.
  bool CanPress(std::string_view path) const;
  std::string Text(std::string_view path) const;
  // The amount a text shows ("1.25K" is 1250), if it shows one.
  std::optional<double> Amount(std::string_view path) const;
  // The first shown widget whose path ends in "/tail" (or is tail).
  const BotWidget* FindEnding(std::string_view tail) const;
  // The rows of a list: the paths of the shown children of list ("…/Content/UpgradeItemBg[0]").
  std::vector<std::string> Rows(std::string_view list) const;
  // "PANEL/path", the form `click` takes.
  std::string PathOf(std::string_view path) const { return name_ + "/" + std::string(path); }

 private:
  std::string name_, level_;
  std::vector<BotWidget> widgets_;
};

class BotScreen {
 public:
  void Clear() { panels_.clear(); }
  BotPanel& Add(std::string name, std::string level);

  const BotPanel* Panel(std::string_view name) const;
  bool Has(std::string_view name) const { return Panel(name) != nullptr; }
  // The pop-up opened last, the one a player is looking at.
  const BotPanel* TopPopUp() const;
  std::vector<std::string> Names() const;

 private:
  std::vector<BotPanel> panels_;  // in the order they were opened
};

// The amount in a shown number: "137", "1.25K", "3.5M/m", "+20", "X 40"; nothing for text
// without a number.
std::optional<double> ParseShownAmount(std::string_view text);
// The two numbers of a "3/10" counter.
std::optional<std::pair<double, double>> ParseShownCounter(std::string_view text);

}  // namespace Oxbeam
