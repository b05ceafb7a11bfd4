// The player's display settings: the text size, colour-blind-safe states and reduced motion,
// saved like the other settings and handed to the interface at start-up and at every change.
#pragma once

#include <array>

namespace Oxbeam {

class PlayerSettings {
 public:
  // The text sizes a player can choose, in percent of the layouts' own sizes.
  static constexpr std::array<int, 3> kTextSizes = {100, 125, 150};
  // The sprite theme of colour-blind-safe states (atlas twins named "<sprite>@safe").
  static constexpr const char* kColorSafeTheme = "safe";

  // The chosen text size in percent; a saved value that is no choice is reported and reads 100.
  static int TextSize();
  // A percent that is no choice is refused with a warning.
  static void SetTextSize(int percent);
  // States shown in colours every player tells apart, each with a shape or a label as well.
  static bool ColorSafe();
  static void SetColorSafe(bool on);
  // Coin flights, pop-ins, tips and camera glides shortened or cut.
  static bool ReducedMotion();
  static void SetReducedMotion(bool on);

  // Hands the text size and the sprite theme to the running interface.
  static void Apply();
};

}  // namespace Oxbeam
