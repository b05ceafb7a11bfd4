// Local wall time as OLE Automation dates (days since 1899-12-30 00:00, fraction = time of day).
#pragma once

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
  // Seconds from a to b.
  static double SecondsBetween(double fromOle, double toOle) { return (toOle - fromOle) * 86400.0; }
  static double AddSeconds(double ole, double seconds) { return ole + seconds / 86400.0; }
  // "YYYY-MM-DD HH:MM:SS" (seconds optional) as local time.
  static std::optional<LocalDateTime> Parse(const std::string& text);
  static std::string Format(double oleDate);
};

}  // namespace Oxbeam
