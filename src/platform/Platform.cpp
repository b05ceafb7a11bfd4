// Back-end pointers with safe defaults.
#include "platform/Platform.h"

#include "platform/RealClock.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/TestDeviceInfo.h"
#include "platform/UrlOpener.h"

namespace Oxbeam {
namespace {
Clock* gClock = nullptr;
DeviceInfo* gDevice = nullptr;
AudioOutput* gAudio = nullptr;
UrlOpener* gUrlOpener = nullptr;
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
void Platform::SetUrlOpener(UrlOpener* opener) {
  gUrlOpener = opener;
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

double Platform::Now() {
  return GetClock().Now();
}

}  // namespace Oxbeam
