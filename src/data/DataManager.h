// The design tables and the player's saved state (wallet, level, slots, timers).
#pragma once

#include "core/MonoSingleton.h"

namespace Oxbeam {

class DataManager : public MonoSingleton<DataManager> {
 public:
  // Seconds away, measured at every return to the foreground.
  double offTime() const;
  void SetoffTime(double seconds);
  // The offline-earnings feature is unlocked.
  bool IsGetoffTime() const;
  void SetIsGetoffTime(bool value);
};

}  // namespace Oxbeam
