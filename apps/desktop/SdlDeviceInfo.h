// Device facts from SDL and the OpenGL context: graphics vendor and memory, processors, system
// memory, the user's language; quality settings kept as chosen; vibration does nothing here.
#pragma once

#include "DeviceLanguage.h"
#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

namespace Oxbeam::desktop {

class SdlDeviceInfo : public DeviceInfo {
 public:
  // Reads the facts once; needs SDL started and, for the graphics facts, a current GL context.
  void Query();

  GraphicsFacts Graphics() const override { return graphics_; }
  ProcessorFacts Processor() const override { return processor_; }
  int SystemMemoryMB() const override { return systemMemoryMB_; }
  QualitySettings Quality() const override { return quality_; }
  void SetQuality(const QualitySettings& settings) override { quality_ = settings; }
  // Everything the game offers works offline on the desktop.
  NetworkReachability Reachability() const override {
    return NetworkReachability::ViaLocalAreaNetwork;
  }
  int Language() const override { return language_; }
  void Vibrate(int milliseconds) override { (void)milliseconds; }

  // A language code from a locale name such as "zh_CN", "zh-Hant" or "en".
  static int LanguageCode(const char* language, const char* country) {
    return LanguageCodeOf(language, country);
  }
  // The vendor's PCI id from the GL vendor string (0 when unknown).
  static int VendorId(const char* vendor);

 private:
  GraphicsFacts graphics_;
  ProcessorFacts processor_;
  int systemMemoryMB_ = 0;
  QualitySettings quality_;
  int language_ = 10;
};

// Opens a web address in the user's browser; false when nothing could open it.
bool OpenUrl(const char* url);

// The store page and other web pages through the system's browser.
class SdlUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace Oxbeam::desktop
