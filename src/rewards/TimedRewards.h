// The timed rewards (double income, halved times) and the interstitial hold-off after a rewarded
// view: their lengths, their grants, and readers that never let a clock set back stretch them.
#pragma once

namespace Oxbeam {

class TimedRewards {
 public:
  static constexpr double kDoubleIncomeStep = 600;
  static constexpr double kDoubleIncomeCap = 1800;
  static constexpr double kTimeHalfSeconds = 600;
  static constexpr double kHoldOffSeconds = 15;

  // Seconds of double income left (0 or less: none). A time left above the cap (the clock was
  // set back) is cut to the cap, the stored end with it.
  static double DoubleIncomeLeft();
  // Seconds of halved times left (0: none), cut to their length in the same way.
  static double TimeHalfLeft();

  // A completed double-income view: 600 s more, never more than 1,800 s in all; income doubles.
  static void ExtendDoubleIncome();
  // A completed halving view: every duration halves for 600 s.
  static void StartTimeHalf();
  // No interstitial within 15 s of a rewarded view.
  static void HoldOffInterstitial();
};

}  // namespace Oxbeam
