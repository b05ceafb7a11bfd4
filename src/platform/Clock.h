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
  // A date outside the years 100 to 9999 (or not a number) comes back as the nearest end of
  // that range (0 for not a number), never as garbage.
  static LocalDateTime FromOleDate(double oleDate);
  // Seconds from a to b. Local date-times have millisecond resolution, so both ends are taken to
  // the nearest millisecond first: ten minutes away measure exactly 600 s, not 600.0000037.
  static double SecondsBetween(double fromOle, double toOle) {
    return static_cast<double>(ToMilliseconds(toOle) - ToMilliseconds(fromOle)) / 1000.0;
  }
  // Milliseconds since the epoch; a date beyond any calendar saturates (not a number gives 0),
  // so a damaged date can never overflow the count.
  static long long ToMilliseconds(double ole) {
    double ms = ole * 86400000.0;
    if (!(ms == ms)) return 0;
    if (ms > kMaxMilliseconds) return static_cast<long long>(kMaxMilliseconds);
    if (ms < -kMaxMilliseconds) return -static_cast<long long>(kMaxMilliseconds);
    return std::llround(ms);
  }
  static double AddSeconds(double ole, double seconds) { return ole + seconds / 86400.0; }
  // Dates the game keeps: the years 1900 to 9999. A stored time outside them is damage.
  static bool IsSaneDate(double ole) { return ole >= kFirstSaneDate && ole < kEndOfSaneDates; }
  // "YYYY-MM-DD HH:MM:SS" (seconds optional) as local time, years 1900 to 9999.
  static std::optional<LocalDateTime> Parse(const std::string& text);

  static constexpr double kFirstSaneDate = 2;         // 1900-01-01 00:00
  static constexpr double kEndOfSaneDates = 2958466;  // 10000-01-01 00:00
  static constexpr double kMaxMilliseconds = 4.0e15;  // about 127,000 years
  static std::string Format(double oleDate);
};

}  // namespace Oxbeam
