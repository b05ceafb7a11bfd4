// The floating pop-up over an agent or a site: a work progress bar, and the pay text that is
// the only way the running factory earns money.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Tween.h"

namespace keel {
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class HeadTips : public keel::Component {
 public:
  void Load(const keel::Json& fields) override;
  void Awake() override;
  // Bar and text face the viewer: the main camera's rotation, after every frame's work.
  void LateUpdate() override;

  // Shows the bar filling from 0 to 1 over time seconds of game time; then hides it and calls
  // callback.
  void ShowProgress(float time, std::function<void()> callback = nullptr);
  // Hides the bar at once; the running fill ends without its callback.
  void StopAnim();
  // Pays value (truncated) + 1 into the wallet, never past the money limit, and shows "+amount"
  // rising and fading in real time. The pop-up shows even when nothing could be added.
  void ShowPay(double value);

  keel::Image* _imgProgress = nullptr;
  keel::Text* _txtMsg = nullptr;

  // The text's local heights: where the pop-up starts and where it ends.
  static constexpr float kPayFrom = -15, kPayTo = 45;

 private:
  std::string progressPath_ = "ProgressBar/imgProgress", textPath_ = "Pay/txtMsg";
  keel::TweenPtr fill_;
};

}  // namespace Oxbeam
