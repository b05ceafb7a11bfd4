// Panel levels, drawn in increasing order, and the base of panel data objects.
#pragma once

namespace keel {

enum class UILevel { Background = -2, Common = 0, PopUI = 2, CanvasPanel = 100 };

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
  }
  return "Common";
}

// What the opener hands a panel; each panel has its own class of it.
class UIPanelData {
 public:
  virtual ~UIPanelData() = default;
};

}  // namespace keel
