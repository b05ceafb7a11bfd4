// Local wall time as OLE Automation dates (days since 1899-12-30 00:00, fraction = time of day).
#pragma once

#include <cmath>
#include <optional>
#include <string>

namespace Oxbeam {

struct LocalDateTime {
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0;
  double second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // Now, as an OLE Automation date of local time.
  virtual double Now() const = 0;

  static double ToOleDate(const LocalDateTime& t);
  static LocalDateTime FromOleDate(double oleDate);
  // Seconds from a to b. Local date-times have millisecond resolution, so both ends are taken to
  // the nearest millisecond first: ten minutes away measure exactly 600 s, not 600.0000037.
  static double SecondsBetween(double fromOle, double toOle) {
    return static_cast<double>(ToMilliseconds(toOle) - ToMilliseconds(fromOle)) / 1000.0;
  }
  static long long ToMilliseconds(double ole) { return std::llround(ole * 86400000.0); }
  static double AddSeconds(double ole, double seconds) { return ole + seconds / 86400.0; }
  // "YYYY-MM-DD HH:MM:SS" (seconds optional) as local time.
  static std::optional<LocalDateTime> Parse(const std::string& text);
  static std::string Format(double oleDate);
};

}  // namespace Oxbeam
