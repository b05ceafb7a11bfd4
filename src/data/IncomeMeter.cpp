// The yard's measured income: one-second buckets over the last minute.
#include "data/IncomeMeter.h"

#include <algorithm>
#include <cmath>

namespace Oxbeam {

// Payments go into a ring of sixty one-second buckets, indexed by the second modulo 60. Recording
// and reading both advance the ring first, which empties the slots of skipped seconds before they
// are reused, so the sum never reaches back past a minute.
void IncomeMeter::Advance(double now) {
  if (!std::isfinite(now) || now < 0) return;
  if (start_ < 0) {
    start_ = now;
    newest_ = static_cast<long long>(std::floor(now));
  }
  long long second = static_cast<long long>(std::floor(now));
  if (second <= newest_) return;
  long long skipped = std::min<long long>(second - newest_, kWindowSeconds);
  for (long long k = 1; k <= skipped; ++k)
    buckets_[static_cast<std::size_t>((newest_ + k) % kWindowSeconds)] = 0;
  newest_ = second;
}

void IncomeMeter::Record(double now, double amount) {
  if (!std::isfinite(now) || now < 0 || !(amount > 0) || !std::isfinite(amount)) return;
  Advance(now);
  buckets_[static_cast<std::size_t>(newest_ % kWindowSeconds)] += amount;
}

double IncomeMeter::PerMinute(double now) {
  Advance(now);
  if (start_ < 0) return 0;
  double sum = 0;
  for (double paid : buckets_) sum += paid;
  // 50 paid within the first 4 seconds is divided by 10, not 4, and reads as 300 a minute.
  double span = std::clamp(now - start_, kShortestSpan, static_cast<double>(kWindowSeconds));
  return sum / span * 60;
}

void IncomeMeter::Clear() {
  buckets_.fill(0);
  newest_ = 0;
  start_ = -1;
}

}  // namespace Oxbeam
