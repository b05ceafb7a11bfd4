// The guide's full-screen mask: open for the whole tutorial, above every other panel, it takes
// every press that the dialog, the finger or a lifted target does not take.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Image;
}

namespace Oxbeam {

class UIGuideMask : public UIBase {
 public:
  static constexpr const char* Name = "UIGuideMask";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override { Mask = nullptr; }

  keel::Image* Mask = nullptr;

 private:
  std::shared_ptr<UIGuideMaskData> data_;
};

}  // namespace Oxbeam
