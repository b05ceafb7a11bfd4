// Back-end pointers with safe defaults.
#include "platform/Platform.h"

#include "platform/FileOffer.h"
#include "platform/HostFiles.h"
#include "platform/RealClock.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/TestAdService.h"
#include "platform/TestDeviceInfo.h"
#include "platform/UrlOpener.h"

namespace Oxbeam {
namespace {
// Holds one plain pointer for each back-end; a getter returns the object that was set, or else a
// fallback of its own. The setters take no ownership, so a back-end must outlive its use here or
// be replaced with null before it is destroyed. Callers that keep a returned reference do not
// follow a later change.
Clock* gClock = nullptr;
DeviceInfo* gDevice = nullptr;
AudioOutput* gAudio = nullptr;
UrlOpener* gUrlOpener = nullptr;
HostFiles* gHostFiles = nullptr;
AdService* gAds = nullptr;
FileOffer* gFileOffer = nullptr;
// Empty means the device is asked; NotReachable is a value like the others and forces the game
// offline.
std::optional<NetworkReachability> gReachability;
}  // namespace

void Platform::SetClock(Clock* clock) {
  gClock = clock;
}
void Platform::SetDevice(DeviceInfo* device) {
  gDevice = device;
}
void Platform::SetAudio(AudioOutput* audio) {
  gAudio = audio;
}
void Platform::SetHostFiles(HostFiles* files) {
  gHostFiles = files;
}
HostFiles& Platform::GetHostFiles() {
  // Built on the first call, even when a back-end is set, and kept until the program ends.
  static PlainHostFiles fallback;
  return gHostFiles ? *gHostFiles : fallback;
}
void Platform::SetUrlOpener(UrlOpener* opener) {
  gUrlOpener = opener;
}

void Platform::SetAdService(AdService* ads) {
  gAds = ads;
}
void Platform::SetFileOffer(FileOffer* offer) {
  gFileOffer = offer;
}
void Platform::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  gReachability = reachability;
}

Clock& Platform::GetClock() {
  static RealClock fallback;
  return gClock ? *gClock : fallback;
}

DeviceInfo& Platform::GetDevice() {
  static TestDeviceInfo fallback;
  return gDevice ? *gDevice : fallback;
}

AudioOutput& Platform::GetAudio() {
  static RecordingAudioOutput fallback;
  return gAudio ? *gAudio : fallback;
}

UrlOpener& Platform::GetUrlOpener() {
  static RecordingUrlOpener fallback;
  return gUrlOpener ? *gUrlOpener : fallback;
}

AdService& Platform::GetAdService() {
  static TestAdService fallback;
  return gAds ? *gAds : fallback;
}

FileOffer& Platform::GetFileOffer() {
  static RecordingFileOffer fallback;
  return gFileOffer ? *gFileOffer : fallback;
}

NetworkReachability Platform::Reachability() {
  // With NotReachable set, a device on a local network still reads as offline; setting nullopt
  // brings back the device's answer.
  return gReachability ? *gReachability : GetDevice().Reachability();
}

double Platform::Now() {
  // Read through GetClock, so a clock set for a test or replay governs this time too.
  return GetClock().Now();
}

}  // namespace Oxbeam
