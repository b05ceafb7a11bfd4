// Number helpers the rows share: rounding halves to even, list reads that survive a short list,
// and the seconds left of a timed job.
#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {

// Nearest integer, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
inline double RoundHalfEven(double value) {
  double floor = std::floor(value);
  double diff = value - floor;
  if (diff > 0.5) return floor + 1;
  if (diff < 0.5) return floor;
  return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Converts to int, saturating at the ends of the range (a NaN gives 0).
inline int ClampToInt(double value) {
  if (!(value == value)) return 0;
  if (value >= 2147483647.0) return 2147483647;
  if (value <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(value);
}

// list[index]; a level beyond the design data logs an error and reads the element type's zero,
// so a caller that skipped its level check sees a wrong number rather than a crash.
template <typename T>
T ListAt(const std::vector<T>& list, int index, const std::string& rowID, const char* field) {
  if (index >= 0 && static_cast<std::size_t>(index) < list.size())
    return list[static_cast<std::size_t>(index)];
  keel::Log::Error(rowID + "的" + field + "没有第" + std::to_string(index) + "项");
  return T{};
}

// Seconds left of a job of duration seconds started at the saved date start. Saved dates are
// local wall-clock times, so a clock set back (or a daylight-saving change) can put the start
// in the future: the time gone by never counts below 0, and what is left stays within
// [0, duration], so bars never overfill and early finishes never cost more than the whole job.
inline double RemainingSeconds(double duration, double start) {
  double elapsed = Clock::SecondsBetween(start, Platform::Now());
  if (!(elapsed > 0)) elapsed = 0;
  double left = duration - elapsed;
  if (!(left > 0)) return 0;
  return left < duration ? left : duration;
}

}  // namespace Oxbeam
