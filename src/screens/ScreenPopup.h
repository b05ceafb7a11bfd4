// The pop-ups of the screens (settings, the question before quitting): a dimmed backdrop "Mask"
// and a body "Bg" that pops in with the mask's fade, and that closes once, after its pop-out,
// with the button sound.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/UIBase.h"

namespace keel {
class GameObject;
class Image;
}  // namespace keel

namespace Oxbeam {

class ScreenPopup : public UIBase {
 public:
  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;

  // Pop-out with the mask, then the panel closes; later calls do nothing.
  void Close();
  bool Closing() const { return closing_; }

 protected:
  // Runs action on every click of the button at path (a layout without it is logged).
  void OnClick(const std::string& path, std::function<void()> action);

  keel::Image* Mask = nullptr;
  keel::GameObject* Bg = nullptr;

 private:
  bool closing_ = false;
};

}  // namespace Oxbeam
