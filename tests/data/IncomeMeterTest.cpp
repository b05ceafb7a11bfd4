// The yard's measured income: payments over the last minute, the first seconds of a session
// counted as at least ten, and payments that age out of the minute.
#include <gtest/gtest.h>

#include <limits>

#include "data/IncomeMeter.h"

namespace Oxbeam {
namespace {

TEST(IncomeMeter, CountsTheLastMinuteOfPayments) {
  struct Case {
    const char* what;
    double readAt, expected;
  };
  // 30 paid at second 1, 60 at second 30.5, 90 at second 59.9 of a session that began at 0;
  // each case reads once the payments up to its time are in.
  const double paidAt[] = {1, 30.5, 59.9}, amounts[] = {30, 60, 90};
  for (Case c :
       {Case{"one early payment counts over ten seconds", 5, 30.0 / 10 * 60},
        Case{"a short session counts its own length", 40, 90.0 / 40 * 60},
        Case{"a full minute", 60.5, 180}, Case{"the first payment ages out", 61.5, 150},
        Case{"all but the last aged out", 100, 90}, Case{"nothing paid for a minute", 200, 0}}) {
    IncomeMeter meter;
    meter.PerMinute(0);
    for (int k = 0; k < 3; ++k)
      if (paidAt[k] <= c.readAt) meter.Record(paidAt[k], amounts[k]);
    EXPECT_NEAR(meter.PerMinute(c.readAt), c.expected, 1e-9) << c.what;
  }
}

TEST(IncomeMeter, RefusesWhatNoClockOrPaymentCanBe) {
  IncomeMeter meter;
  EXPECT_EQ(meter.PerMinute(-5), 0);
  meter.Record(2, -40);
  meter.Record(3, std::numeric_limits<double>::quiet_NaN());
  meter.Record(std::numeric_limits<double>::infinity(), 10);
  EXPECT_EQ(meter.PerMinute(4), 0);
  meter.Record(4, 12);
  meter.Clear();
  EXPECT_EQ(meter.PerMinute(5), 0);
}

}  // namespace
}  // namespace Oxbeam
