// Local time from the system clock and the time zone database.
#include "platform/RealClock.h"

#include <chrono>
#include <ctime>

namespace Oxbeam {

double RealClock::Now() const {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  double fraction =
      std::chrono::duration<double>(now - std::chrono::system_clock::from_time_t(seconds)).count();
  std::tm local{};
  localtime_r(&seconds, &local);
  return ToOleDate({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec + fraction});
}

}  // namespace Oxbeam
