// The platform back-ends the front-end wired in for this run.
#pragma once

namespace Oxbeam {

class Clock;
class DeviceInfo;

class Platform {
 public:
  // Back-ends are owned by the front-end; nothing set means the real clock and a test device.
  static void SetClock(Clock* clock);
  static void SetDevice(DeviceInfo* device);
  static Clock& GetClock();
  static DeviceInfo& GetDevice();
  // Current local time as an OLE Automation date.
  static double Now();
};

}  // namespace Oxbeam
