// Panel levels, drawn in increasing order, and the base of panel data objects.
#pragma once

namespace keel {

// Overlay is above everything the game opens (the advertisement screen of the local ad service).
enum class UILevel { Background = -2, Common = 0, PopUI = 2, CanvasPanel = 100, Overlay = 1000 };

inline const char* UILevelName(UILevel level) {
  switch (level) {
    case UILevel::Background:
      return "Background";
    case UILevel::Common:
      return "Common";
    case UILevel::PopUI:
      return "PopUI";
    case UILevel::CanvasPanel:
      return "CanvasPanel";
    case UILevel::Overlay:
      return "Overlay";
  }
  return "Common";
}

// Where a level's panels sort among the lifted widgets (SortingOrder): the level times five, so
// the guide's CanvasPanel level sorts at 500.
inline int UILevelSortingOrder(UILevel level) {
  return static_cast<int>(level) * 5;
}

// What the opener hands a panel; each panel has its own class of it.
class UIPanelData {
 public:
  virtual ~UIPanelData() = default;
};

}  // namespace keel
