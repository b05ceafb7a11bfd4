// A button's feedback: its click sound, an optional press animation, and for hold buttons a
// repeat while held (at once, then after 0.3 s, 0.2 s, then every 0.05 s).
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UIEvent.h"

namespace keel {
class Button;
}

namespace Oxbeam {

enum class AnimType { None = 0, Scale = 1 };

class MyButton : public keel::Component {
 public:
  void Load(const keel::Json& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  std::string ClipName = "YX_button";
  AnimType animType = AnimType::None;
  keel::Vec3 defaultScale{1, 1, 1};
  bool IsLongPrassButton = false;
  // The repeated action of a hold button.
  keel::UIEvent<> onLongPrass;
  float interval = 0.3f;
  bool isClick = false;
  float clickTime = 0;

  static constexpr float kFirstInterval = 0.3f;
  static constexpr float kFastInterval = 0.05f;

 private:
  void OnLongPrass();
  void ClickFeedback();
  void Press();
  float Now() const;
  keel::Button* button_ = nullptr;
  int feedbackId_ = 0, downId_ = 0, exitId_ = 0;
};

}  // namespace Oxbeam
