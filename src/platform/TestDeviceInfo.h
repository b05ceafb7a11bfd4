// A scriptable device for tests and the headless runner; it records what the game asked of it.
#pragma once

#include <vector>

#include "platform/DeviceInfo.h"

namespace Oxbeam {

// Answers each query from a public field, so a test scripts the device by writing the field and
// the next call returns it. SetQuality and Vibrate work the other way and leave what the game
// asked for in fields the test can read.
class TestDeviceInfo : public DeviceInfo {
 public:
  TestDeviceInfo() {
    // Facts not set here keep the defaults of GraphicsFacts, such as no compute shaders.
    graphics.vendorId = 0x10DE;
    graphics.deviceName = "Headless test GPU";
    graphics.deviceType = "Null";
    graphics.memoryMB = 4096;
    processor = {8, 2400, "Headless test CPU"};
  }

  GraphicsFacts Graphics() const override { return graphics; }
  ProcessorFacts Processor() const override { return processor; }
  int SystemMemoryMB() const override { return systemMemoryMB; }
  QualitySettings Quality() const override { return quality; }
  void SetQuality(const QualitySettings& settings) override {
    quality = settings;
    // Counts calls, not differences: setting equal settings twice adds 2.
    ++qualityChanges;
  }
  NetworkReachability Reachability() const override { return reachability; }
  int Language() const override { return language; }
  void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

  GraphicsFacts graphics;
  ProcessorFacts processor;
  int systemMemoryMB = 8192;
  QualitySettings quality;
  int qualityChanges = 0;
  NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
  int language = 10;  // English
  std::vector<int> vibrations;
};

}  // namespace Oxbeam
