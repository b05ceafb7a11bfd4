// Number and time formats, with the cut-not-round rule and the edges of each range.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/Util.h"

namespace Oxbeam {
namespace {

// Runs Util's number and time formatters over one table and compares each result with an exact
// text. A row holds a label, a deferred call and the expected text; the loop makes the call and
// prints the label on a mismatch. No game is launched here, and the time units come out as d, h, m
// and s.
struct FormatCase {
  const char* what;
  std::function<std::string()> format;
  const char* expected;
};

// Amounts keep at most two decimals, cut towards zero, with trailing zeros dropped: 1234 / 1000 =
// 1.234 gives "1.23K", and -12.345 gives "-12.34". A plain cut is not enough: 1.15 is stored
// slightly below its value, and 1.15 * 100 comes to 114.999..., which would show as "1.14K". The
// suffix is chosen before the cut, so 999999 becomes "999.99K" and not "1M". Sizes stop at
// 1000000B, infinity included; not-a-number gives "0", and a tiny negative loses its sign.
TEST(Formats, EveryFormatWithItsExamplesAndEdges) {
  // Time2String starts at the largest unit in use and pads the smaller ones: 125 gives "02m05s".
  // From 86400 on it shows days and hours: 360000 = 4 * 86400 + 4 * 3600 gives "4d 4h". Negative
  // and not-a-number times give "0s", and huge ones stop at 9e15 seconds, which is 104166666666
  // days and 16 hours. Second2Times leaves out zero parts, so 3600 is "1h" and 0 is empty, while
  // Second2TimesFull keeps all three.
  const FormatCase cases[] = {
      {"999", [] { return Util::Num2String(999); }, "999"},
      {"999.999 is cut", [] { return Util::Num2String(999.999); }, "999.99"},
      {"1000", [] { return Util::Num2String(1000); }, "1K"},
      {"1234", [] { return Util::Num2String(1234); }, "1.23K"},
      {"1150 stays whole", [] { return Util::Num2String(1150); }, "1.15K"},
      {"1999999 is cut", [] { return Util::Num2String(1999999); }, "1.99M"},
      {"2.5e9", [] { return Util::Num2String(2.5e9); }, "2.5B"},
      {"1e13 has no fourth suffix", [] { return Util::Num2String(1e13); }, "10000B"},
      {"0", [] { return Util::Num2String(0); }, "0"},
      {"1999999999 never rounds up to 2B", [] { return Util::Num2String(1999999999); }, "1.99B"},
      {"999999 stays below 1M", [] { return Util::Num2String(999999); }, "999.99K"},
      {"1150.5", [] { return Util::Num2String(1150.5); }, "1.15K"},
      {"0.3 from a sum", [] { return Util::Num2String(0.1 + 0.2); }, "0.3"},
      {"1e20 shows as the most any amount shows", [] { return Util::Num2String(1e20); },
       "1000000B"},
      {"1e308", [] { return Util::Num2String(1e308); }, "1000000B"},
      {"-1e308 is no -inf", [] { return Util::Num2String(-1e308); }, "-1000000B"},
      {"-1e9", [] { return Util::Num2String(-1e9); }, "-1B"},
      {"-12.345", [] { return Util::Num2String(-12.345); }, "-12.34"},
      {"-0.001", [] { return Util::Num2String(-0.001); }, "0"},
      {"infinity", [] { return Util::Num2String(HUGE_VAL); }, "1000000B"},
      {"not a number", [] { return Util::Num2String(std::nan("")); }, "0"},
      {"12.5", [] { return Util::Num2String(12.5); }, "12.5"},
      {"Time 3725", [] { return Util::Time2String(3725); }, "01h02m05s"},
      {"Time 125", [] { return Util::Time2String(125); }, "02m05s"},
      {"Time 7.9", [] { return Util::Time2String(7.9); }, "7s"},
      {"Time long over", [] { return Util::Time2String(-3.97e9); }, "0s"},
      {"Time not a number", [] { return Util::Time2String(std::nan("")); }, "0s"},
      {"Time beyond reach", [] { return Util::Time2String(1e300); }, "104166666666d 16h"},
      {"Time a year away", [] { return Util::Time2String(31288239); }, "362d 3h"},
      {"Time one day", [] { return Util::Time2String(86400); }, "1d 0h"},
      {"Time a day less a second", [] { return Util::Time2String(86399); }, "23h59m59s"},
      {"Time 3599.9", [] { return Util::Time2String(3599.9); }, "59m59s"},
      {"Time 0", [] { return Util::Time2String(0); }, "0s"},
      {"Time 60", [] { return Util::Time2String(60); }, "01m00s"},
      {"Time 360000", [] { return Util::Time2String(360000); }, "4d 4h"},
      {"clock 125", [] { return Util::Time2String_clock(125); }, "02:05"},
      {"clock 3725 drops hours", [] { return Util::Time2String_clock(3725); }, "02:05"},
      {"Second2Times 3725", [] { return Util::Second2Times(3725); }, "1h2m5s"},
      {"Second2Times 3600", [] { return Util::Second2Times(3600); }, "1h"},
      {"Second2Times 65", [] { return Util::Second2Times(65); }, "1m5s"},
      {"Second2Times 59", [] { return Util::Second2Times(59); }, "59s"},
      {"Second2Times 61", [] { return Util::Second2Times(61); }, "1m1s"},
      {"Second2Times 0", [] { return Util::Second2Times(0); }, ""},
      {"Full 18429", [] { return Util::Second2TimesFull(18429); }, "05h07m09s"},
      {"Full 0", [] { return Util::Second2TimesFull(0); }, "00h00m00s"},
      {"Roman 1", [] { return Util::Num2Roman(1); }, "Ⅰ"},
      {"Roman 4", [] { return Util::Num2Roman(4); }, "Ⅳ"},
      {"Roman 10", [] { return Util::Num2Roman(10); }, "Ⅹ"},
      {"Roman 11 has none", [] { return Util::Num2Roman(11); }, ""},
      {"Roman 0 has none", [] { return Util::Num2Roman(0); }, ""},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
  for (const FormatCase& c : cases) EXPECT_EQ(c.format(), c.expected) << c.what;
}

}  // namespace
}  // namespace Oxbeam
