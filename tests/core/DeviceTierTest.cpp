// The device tier from graphics vendor, processor count and memory sizes, and its settings.
#include <gtest/gtest.h>

#include "core/Util.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "platform/RecordingAudioOutput.h"
#include "platform/TestDeviceInfo.h"
#include "platform/UrlOpener.h"

namespace Oxbeam {
namespace {

// Device grading, quality settings and the swapping of platform back ends are checked with fakes.
// Each test puts a local fake into the shared Platform slot, calls the code that reads it, and
// passes nullptr when done. Skipping that last step would leave the slot pointing at an object
// that no longer exists.
TEST(DeviceTier, Table) {
  struct Case {
    int vendor, cores, graphicsMB, systemMB;
    DevicePerformanceLevel expected;
  } cases[] = {
      {0x8086, 16, 16384, 32768, DevicePerformanceLevel::Low},  // that vendor is always low
      {0x10DE, 4, 8192, 16384, DevicePerformanceLevel::Low},
      {0x10DE, 5, 4096, 8192, DevicePerformanceLevel::High},
      {0x10DE, 5, 4096, 8191, DevicePerformanceLevel::Mid},
      {0x10DE, 5, 4096, 4095, DevicePerformanceLevel::Low},
      {0x10DE, 8, 2048, 4096, DevicePerformanceLevel::Mid},
      {0x10DE, 8, 3000, 4095, DevicePerformanceLevel::Low},
      {0x10DE, 8, 2047, 65536, DevicePerformanceLevel::Low},
  };
  keel::Log::SetEcho(false);
  // The rows step across the thresholds. With 5 cores and 4096 MB of graphics memory, 8192 MB of
  // system memory gives High, 8191 gives Mid and 4095 gives Low. One weak figure is enough to pull
  // the tier down: 8 cores with 65536 MB of system memory are still Low at 2047 MB of graphics
  // memory.
  for (const Case& c : cases) {
    TestDeviceInfo device;
    device.graphics.vendorId = c.vendor;
    device.processor.count = c.cores;
    device.graphics.memoryMB = c.graphicsMB;
    device.systemMemoryMB = c.systemMB;
    Platform::SetDevice(&device);
    Util util;
    EXPECT_EQ(util.GetDevicePerformanceLevel(), c.expected)
        << c.vendor << " " << c.cores << " " << c.graphicsMB << " " << c.systemMB;
  }
  Platform::SetDevice(nullptr);
  keel::Log::SetEcho(true);
}

TEST(DeviceTier, QualityLevelsSetTheirColumnsAndLeaveTheRest) {
  TestDeviceInfo device;
  device.quality = {1, 4, ShadowQuality::All, ShadowResolution::Low, 1};
  Platform::SetDevice(&device);
  Util util;
  util.SetQualitySettings(QualityLevel::High);
  EXPECT_EQ(device.quality,
            (QualitySettings{4, 8, ShadowQuality::All, ShadowResolution::VeryHigh, 1}));
  util.SetQualitySettings(QualityLevel::Mid);
  EXPECT_EQ(device.quality,
            (QualitySettings{2, 2, ShadowQuality::HardOnly, ShadowResolution::Medium, 0}));
  // Moved away from what Mid left, so Low has to write this field itself to match the expected
  // values.
  device.quality.vSyncCount = 1;
  // Low does not touch every field: the 2 and Medium expected below are carried over from Mid, so
  // the order of these calls matters.
  util.SetQualitySettings(QualityLevel::Low);
  EXPECT_EQ(device.quality,
            (QualitySettings{2, 0, ShadowQuality::Disable, ShadowResolution::Medium, 0}));
  Platform::SetDevice(nullptr);
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

TEST(PlatformBackEnds, FrontEndsInstallTheirAudioAndCanTakeItBack) {
  RecordingAudioOutput mine;
  Platform::SetAudio(&mine);
  Platform::GetAudio().PlaySound("YX_button", false, nullptr);
  Platform::SetAudio(nullptr);
  // Played after the recorder was taken out, so it must not show up in mine.sounds.
  Platform::GetAudio().PlaySound("TX_Sn_button", false, nullptr);
  EXPECT_EQ(mine.sounds, std::vector<std::string>{"YX_button"});
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

TEST(PlatformBackEnds, OnlyWebAddressesCountAsOpened) {
  RecordingUrlOpener opener;
  Platform::SetUrlOpener(&opener);
  EXPECT_TRUE(Platform::GetUrlOpener().Open("https://example.org/oxbeam"));
  EXPECT_FALSE(Platform::GetUrlOpener().Open("file:///etc/passwd"));
  Platform::SetUrlOpener(nullptr);
  // Refused addresses are recorded too, so the return value of Open, not the length of this list,
  // tells whether an address counted as opened.
  EXPECT_EQ(opener.opened.size(), 2u);
}

}  // namespace
}  // namespace Oxbeam
