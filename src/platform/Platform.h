// The platform back-ends the front-end wired in for this run.
#pragma once

#include <optional>

#include "platform/DeviceInfo.h"

namespace Oxbeam {

class AdService;
class AudioOutput;
class Clock;
class DeviceInfo;
class FileOffer;
class HostFiles;
class UrlOpener;

class Platform {
 public:
  // Back-ends are owned by the front-end; nothing set means the real clock and test devices.
  static void SetClock(Clock* clock);
  static void SetDevice(DeviceInfo* device);
  static void SetAudio(AudioOutput* audio);
  static void SetUrlOpener(UrlOpener* opener);
  static void SetAdService(AdService* ads);
  static void SetFileOffer(FileOffer* offer);
  static void SetHostFiles(HostFiles* files);
  static Clock& GetClock();
  static DeviceInfo& GetDevice();
  // Nothing set: a silent back-end that records the calls.
  static AudioOutput& GetAudio();
  // Nothing set: a back-end that records the addresses and opens nothing.
  static UrlOpener& GetUrlOpener();
  // Nothing set: a test service whose every advertisement is watched to the end at once.
  static AdService& GetAdService();
  // Nothing set: a back-end that records the files and hands none over.
  static FileOffer& GetFileOffer();
  // Nothing set: files read as they are, no problem reports.
  static HostFiles& GetHostFiles();
  // The network reachability the game sees: the device's, unless a script has set it.
  static NetworkReachability Reachability();
  static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
  // Current local time as an OLE Automation date.
  static double Now();
};

}  // namespace Oxbeam
