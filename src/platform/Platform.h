// The platform back-ends the front-end wired in for this run.
#pragma once

namespace Oxbeam {

class AudioOutput;
class Clock;
class DeviceInfo;
class UrlOpener;

class Platform {
 public:
  // Back-ends are owned by the front-end; nothing set means the real clock and test devices.
  static void SetClock(Clock* clock);
  static void SetDevice(DeviceInfo* device);
  static void SetAudio(AudioOutput* audio);
  static void SetUrlOpener(UrlOpener* opener);
  static Clock& GetClock();
  static DeviceInfo& GetDevice();
  // Nothing set: a silent back-end that records the calls.
  static AudioOutput& GetAudio();
  // Nothing set: a back-end that records the addresses and opens nothing.
  static UrlOpener& GetUrlOpener();
  // Current local time as an OLE Automation date.
  static double Now();
};

}  // namespace Oxbeam
