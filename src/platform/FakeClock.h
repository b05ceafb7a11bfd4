// A wall clock that moves only when told to (tests and the headless runner).
#pragma once

#include "platform/Clock.h"

namespace Oxbeam {

class FakeClock : public Clock {
 public:
  explicit FakeClock(LocalDateTime start = {2026, 1, 5, 9, 0, 0}) { Set(start); }
  double Now() const override { return seconds_ / 86400.0; }
  void Set(const LocalDateTime& t) { seconds_ = ToOleDate(t) * 86400.0; }
  void Advance(double seconds) { seconds_ += seconds; }
  // The clock's own count (seconds since 1899-12-30 00:00 local), exactly as it stands: a
  // replay sets it back bit for bit.
  double Seconds() const { return seconds_; }
  void SetSeconds(double seconds) { seconds_ = seconds; }

 private:
  double seconds_ = 0;  // since 1899-12-30 00:00 local
};

}  // namespace Oxbeam
