// What the yard really paid over the last minute of play: every payment of the running factory
// is counted in one-second buckets, and the rate is their sum over the minute (over the time
// played so far in the first minute of a session). Boosts count as they pay; nothing is saved.
#pragma once

#include <array>

namespace Oxbeam {

class IncomeMeter {
 public:
  static constexpr int kWindowSeconds = 60;
  // The first seconds of a session count as at least this long, so one early payment does not
  // read as a huge rate.
  static constexpr double kShortestSpan = 10;

  // A payment of amount at game time now (seconds).
  void Record(double now, double amount);
  // Money per minute paid over the last minute up to now.
  double PerMinute(double now);
  // Forgets every payment (a new session).
  void Clear();

 private:
  // Moves the newest bucket up to the second of now, emptying the seconds skipped.
  void Advance(double now);

  std::array<double, kWindowSeconds> buckets_{};
  long long newest_ = 0;  // the whole second the newest bucket counts
  double start_ = -1;     // when the meter first saw the time (below 0: not yet)
};

}  // namespace Oxbeam
