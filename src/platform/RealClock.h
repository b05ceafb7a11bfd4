// The device's local wall time.
#pragma once

#include "platform/Clock.h"

namespace Oxbeam {

class RealClock : public Clock {
 public:
  double Now() const override;
};

}  // namespace Oxbeam
