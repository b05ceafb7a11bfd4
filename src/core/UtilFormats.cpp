// Number and time formats shown everywhere in the interface.
#include <cmath>
#include <cstdio>

#include "core/Util.h"

namespace Oxbeam {

std::string Util::Num2String(double num) {
  static const char* const kSuffix[] = {"", "K", "M", "B"};
  int suffix = 0;
  while (num >= 1000 && suffix < 3) {
    num /= 1000;
    ++suffix;
  }
  // Cut, never round: 1.999 shows as 1.99. The tiny nudge keeps 1.15 (stored as 1.1499...) whole.
  double cut = std::floor(num * 100 + 1e-7) / 100;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", cut);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s + kSuffix[suffix];
}

std::string Util::Time2String(double second) {
  char text[64];
  if (second >= 3600) {
    long long s = static_cast<long long>(second);
    std::snprintf(text, sizeof text, "%02lldh%02lldm%02llds", s / 3600, s % 3600 / 60, s % 60);
  } else if (second >= 60) {
    int s = static_cast<int>(second);
    std::snprintf(text, sizeof text, "%02dm%02ds", s / 60, s % 60);
  } else {
    std::snprintf(text, sizeof text, "%ds", static_cast<int>(second));
  }
  return text;
}

std::string Util::Time2String_clock(int second) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", second % 3600 / 60, second % 60);
  return text;
}

std::string Util::Second2Times(int second) {
  std::string out;
  if (second >= 3600) out += std::to_string(second / 3600) + "h";
  if (int m = second % 3600 / 60; m > 0) out += std::to_string(m) + "m";
  if (int s = second % 60; s > 0) out += std::to_string(s) + "s";
  return out;
}

std::string Util::Second2TimesFull(int second) {
  if (second < 0) second = 0;
  char text[48];
  std::snprintf(text, sizeof text, "%02dh%02dm%02ds", second / 3600, second % 3600 / 60,
                second % 60);
  return text;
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
