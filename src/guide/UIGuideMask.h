// The guide's full-screen mask: open for the whole tutorial, above every other panel, it takes
// every press that the dialog, the finger or a lifted target does not take. Its hint line says
// what the yard is doing while the guide waits for it.
#pragma once

#include <memory>
#include <string>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class GameObject;
class Image;
}  // namespace keel

namespace Oxbeam {

class UIGuideMask : public UIBase {
 public:
  static constexpr const char* Name = "UIGuideMask";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override {
    Mask = nullptr;
    hint_ = nullptr;
  }
  // Shows the localized text of key on the hint line; HideHint takes it away.
  void ShowHint(const std::string& key);
  void HideHint();

  keel::Image* Mask = nullptr;

 private:
  std::shared_ptr<UIGuideMaskData> data_;
  keel::GameObject* hint_ = nullptr;
};

}  // namespace Oxbeam
