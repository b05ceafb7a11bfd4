// Frame timing shared by the engine's phases: scaled and unscaled time, frame count.
#pragma once

namespace keel {

struct Time {
  static constexpr double kFixedDeltaTime = 0.02;
  static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

  double timeScale = 1.0;
  double deltaTime = 0;          // scaled seconds of the current frame
  double unscaledDeltaTime = 0;  // real seconds of the current frame
  double time = 0;               // scaled seconds since start
  double unscaledTime = 0;       // real seconds since start, as the frames counted them
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  long long frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as the front-end presents
};

}  // namespace keel
