// The platform back-ends the front-end wired in for this run.
#pragma once

namespace Oxbeam {

class AudioOutput;
class Clock;
class DeviceInfo;

class Platform {
 public:
  // Back-ends are owned by the front-end; nothing set means the real clock and test devices.
  static void SetClock(Clock* clock);
  static void SetDevice(DeviceInfo* device);
  static void SetAudio(AudioOutput* audio);
  static Clock& GetClock();
  static DeviceInfo& GetDevice();
  // Nothing set: a silent back-end that records the calls.
  static AudioOutput& GetAudio();
  // Current local time as an OLE Automation date.
  static double Now();
};

}  // namespace Oxbeam
