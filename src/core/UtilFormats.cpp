// Number and time formats shown everywhere in the interface.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"

namespace Oxbeam {

namespace {
// Cuts a non-negative amount to at most two decimals after moving the decimal point left by
// `shift` digits, working on its decimal digits (up to 15 significant ones, as saved doubles
// have) so that 1150 K-shifted is exactly 1.15 and 1,999,999,999 B-shifted stays 1.99.
std::string CutDecimal(double value, int shift) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.15g", value);
  std::string text = digits;
  if (text.find_first_of("eE") != std::string::npos) {
    // Beyond 15 digits the last places are noise anyway: cut in binary.
    double scaled = std::floor(value / std::pow(10.0, shift) * 100) / 100;
    std::snprintf(digits, sizeof digits, "%.2f", scaled);
    return digits;
  }
  std::size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  // Move the point: the last `shift` digits of the whole part join the fraction.
  std::size_t move = static_cast<std::size_t>(shift);
  if (whole.size() <= move) whole = std::string(move + 1 - whole.size(), '0') + whole;
  std::string moved = whole.substr(whole.size() - move) + fraction + "00";
  return whole.substr(0, whole.size() - move) + "." + moved.substr(0, 2);
}
}  // namespace

std::string Util::Num2String(double num) {
  static const char* const kSuffix[] = {"", "K", "M", "B"};
  // No amount of play comes near 10^15: beyond it (or not a number) an amount shows as that
  // much, never as "inf" or a long row of digits.
  constexpr double kMostShown = 1e15;
  if (std::isnan(num)) return "0";
  num = std::clamp(num, -kMostShown, kMostShown);
  if (num < 0) {
    // Negative amounts (never shown in play) show their size the same way.
    std::string size = Num2String(-num);
    return size.front() == '0' ? size : "-" + size;
  }
  int suffix = 0;
  for (double rest = num; rest >= 1000 && suffix < 3; rest /= 1000) ++suffix;
  std::string s = CutDecimal(num, 3 * suffix);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s.empty()) return std::string("0") + kSuffix[suffix];
  return s + kSuffix[suffix];
}

std::string Util::TimeUnit(const char* key) {
  if (LocalizationManager* localization = GameEntry::Localization())
    return localization->GetValue(key);
  std::string_view k = key;
  return k == kDayUnit ? "d" : k == kHourUnit ? "h" : k == kMinuteUnit ? "m" : "s";
}

namespace {
// Two digits at least, as the clock-like formats write every number.
std::string TwoDigits(long long n) {
  char text[32];
  std::snprintf(text, sizeof text, "%02lld", n);
  return text;
}
}  // namespace

std::string Util::Time2String(double second) {
  // A time that is over (or not a number) shows as 0s; one beyond any save's reach is capped,
  // so no conversion to an integer can overflow.
  if (!(second > 0)) second = 0;
  second = std::min(second, 9.0e15);
  long long s = static_cast<long long>(second);
  std::string h = TimeUnit(kHourUnit), m = TimeUnit(kMinuteUnit), sec = TimeUnit(kSecondUnit);
  // A long absence reads in days and hours; minutes and seconds no longer matter.
  if (second >= 86400)
    return std::to_string(s / 86400) + TimeUnit(kDayUnit) + " " + std::to_string(s % 86400 / 3600) +
           h;
  if (second >= 3600)
    return TwoDigits(s / 3600) + h + TwoDigits(s % 3600 / 60) + m + TwoDigits(s % 60) + sec;
  if (second >= 60) return TwoDigits(s / 60) + m + TwoDigits(s % 60) + sec;
  return std::to_string(s) + sec;
}

std::string Util::Time2String_clock(int second) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", second % 3600 / 60, second % 60);
  return text;
}

std::string Util::Second2Times(int second) {
  std::string out;
  if (second >= 3600) out += std::to_string(second / 3600) + TimeUnit(kHourUnit);
  if (int m = second % 3600 / 60; m > 0) out += std::to_string(m) + TimeUnit(kMinuteUnit);
  if (int s = second % 60; s > 0) out += std::to_string(s) + TimeUnit(kSecondUnit);
  return out;
}

std::string Util::Second2TimesFull(int second) {
  if (second < 0) second = 0;
  return TwoDigits(second / 3600) + TimeUnit(kHourUnit) + TwoDigits(second % 3600 / 60) +
         TimeUnit(kMinuteUnit) + TwoDigits(second % 60) + TimeUnit(kSecondUnit);
}

std::string Util::Num2Roman(int num) {
  static const char* const kRoman[] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ"};
  if (num < 1 || num > 10) {
    keel::Log::Error("Num2Roman: no numeral for " + std::to_string(num));
    return "";
  }
  return kRoman[num - 1];
}

}  // namespace Oxbeam
