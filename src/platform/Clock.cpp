// Calendar arithmetic for OLE Automation dates (proleptic Gregorian calendar).
#include "platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Oxbeam {
namespace {
// Days since 1970-01-01 of a civil date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // January and February count as months of the year before, which puts the leap day at the end of
  // the counted year.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years: -1 gives era -1, not 0.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months count from March = 0, and the fraction yields the days before each: April is 1, and
  // (153 + 2) / 5 = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Moves day 0 from 0000-03-01 to 1970-01-01. For 1970-01-01 itself, era 4 and doe 135080 give
  // 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days gathered so far, so that dividing by 365 gives the year within the
  // era.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long yy = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

const long long kOleEpoch = DaysFromCivil(1899, 12, 30);
}  // namespace

double Clock::ToOleDate(const LocalDateTime& t) {
  long long days =
      DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) -
      kOleEpoch;
  double seconds = t.hour * 3600.0 + t.minute * 60.0 + t.second;
  // The time of day is added forward even before the epoch: 1899-12-29 06:00 is -1 + 0.25 = -0.75,
  // which the floor in FromOleDate splits the same way.
  return static_cast<double>(days) + seconds / 86400.0;
}

LocalDateTime Clock::FromOleDate(double ole) {
  constexpr double kFirst = -657434;  // 0100-01-01
  // Has to come before the clamp, which would let not-a-number through.
  if (!(ole == ole)) ole = 0;
  // The upper end stays some 80 microseconds before midnight, so the rounding below cannot carry
  // into year 10000.
  ole = std::clamp(ole, kFirst, kEndOfSaneDates - 1e-9);
  double dayPart = std::floor(ole);
  double seconds = (ole - dayPart) * 86400.0;
  // Round to the microsecond so 09:00:00 does not come back as 08:59:59.999999.
  seconds = std::round(seconds * 1e6) / 1e6;
  // Rounding can reach a full day, which becomes 00:00:00 of the next one instead of hour 24.
  if (seconds >= 86400.0) {
    dayPart += 1;
    seconds -= 86400.0;
  }
  LocalDateTime t;
  CivilFromDays(static_cast<long long>(dayPart) + kOleEpoch, t.year, t.month, t.day);
  t.hour = static_cast<int>(seconds / 3600);
  seconds -= t.hour * 3600.0;
  t.minute = static_cast<int>(seconds / 60);
  t.second = seconds - t.minute * 60.0;
  return t;
}

std::optional<LocalDateTime> Clock::Parse(const std::string& text) {
  LocalDateTime t;
  double second = 0;
  int consumed = 0;
  int n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%lf%n", &t.year, &t.month, &t.day, &t.hour,
                      &t.minute, &second, &consumed);
  if (n < 5) {
    consumed = 0;
    n = std::sscanf(text.c_str(), "%d-%d-%d %d:%d%n", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                    &consumed);
    if (n < 5) return std::nullopt;
  }
  t.second = second;
  // Written so that a second of "nan" fails too.
  bool inRange = t.year >= 1900 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
                 t.day <= 31 && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
                 second >= 0 && second < 61;
  // A second of 60 passes, and ToOleDate carries it into the next minute.
  if (!inRange) return std::nullopt;
  return t;
}

std::string Clock::Format(double ole) {
  LocalDateTime t = FromOleDate(ole);
  char text[40];
  // The fraction of a second is cut, not rounded, so 59.9 prints as 59 and never as 60.
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, static_cast<int>(t.second));
  return text;
}

}  // namespace Oxbeam
