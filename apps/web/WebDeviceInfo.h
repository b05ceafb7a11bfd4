// The device as the browser shows it: the WebGL renderer, the processor count, the page's
// language, vibration where the browser has it, reachability from navigator.onLine.
#pragma once

#include "platform/DeviceInfo.h"
#include "platform/UrlOpener.h"

namespace Oxbeam::web {

class WebDeviceInfo : public DeviceInfo {
 public:
  // Reads the facts (after the WebGL context exists).
  void Query();

  GraphicsFacts Graphics() const override { return graphics_; }
  ProcessorFacts Processor() const override { return processor_; }
  int SystemMemoryMB() const override { return systemMemoryMB_; }
  QualitySettings Quality() const override { return quality_; }
  void SetQuality(const QualitySettings& settings) override { quality_ = settings; }
  NetworkReachability Reachability() const override;
  int Language() const override { return language_; }
  void Vibrate(int milliseconds) override;

 private:
  GraphicsFacts graphics_;
  ProcessorFacts processor_;
  int systemMemoryMB_ = 2048;
  QualitySettings quality_;
  int language_ = 10;
};

// Opens a web page in a new tab.
class WebUrlOpener : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

}  // namespace Oxbeam::web
