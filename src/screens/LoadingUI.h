// The loading panel: a logo and a bar that fills in 3 seconds of game time; when it closes the
// returning player gets the main screen, a new player the guide.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "engine/Tween.h"

namespace keel {
class Image;
}

namespace Oxbeam {

class LoadingUI : public UIBase {
 public:
  static constexpr const char* Name = "LoadingUI";
  static constexpr double kFillSeconds = 3;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;

  keel::Image* Logo = nullptr;
  keel::Image* jd = nullptr;

 private:
  std::shared_ptr<LoadingUIData> data_;
  keel::TweenPtr fill_;
};

}  // namespace Oxbeam
