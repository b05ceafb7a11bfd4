// Easing curves for tweens (the standard set: linear, sine, quad, cubic, circ, back, bounce...).
#pragma once

namespace keel {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// Eased progress for t in [0, 1]; 0 maps to 0 and 1 to 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace keel
