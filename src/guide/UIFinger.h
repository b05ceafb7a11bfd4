// The guide's pointing finger: it points at a scene point or an interface point, darkens the
// screen around a highlight frame (or not, or under a lifted interface element), and calls the
// guide back at each tap until it has been tapped ClickTimes times, then closes.
//
// Taps that count: on the finger, and on the highlight frame (the player taps what is
// highlighted). Everything else on the darkened screen is swallowed; what lies inside the
// frame is shown through the mask's cut-out. Over a lifted interface element (UIItem) the hand
// lets presses through: the element's own tap is what the guide counts.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Button;
class GameObject;
class Image;
}  // namespace keel

namespace Oxbeam {

class UIFinger : public UIBase {
 public:
  static constexpr const char* Name = "UIFinger";
  static constexpr float kMaskAlpha = 0.7f;
  static constexpr double kMaskFadeSeconds = 0.25;
  // An interface element the guide points at is drawn above the guide's canvas level (which
  // sorts at 500); the hand is drawn above that element.
  static constexpr int kLiftedOrder = 550;
  static constexpr int kHandOverLiftedOrder = 560;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;

  // One tap: the guide's callback, then one tap fewer to wait for.
  void OnFingerClick();
  const UIFingerData& Data() const { return *data_; }

  keel::GameObject* Fouce = nullptr;
  keel::Image* Mask = nullptr;
  keel::Button* btnFinger = nullptr;
  keel::GameObject* clickanimation = nullptr;

 private:
  void FindWidgets();
  void FadeInMask();
  void Place();
  void PlayTapAnimation();

  std::shared_ptr<UIFingerData> data_;
  keel::Button* frameButton_ = nullptr;
  keel::GameObject* hand_ = nullptr;
};

}  // namespace Oxbeam
