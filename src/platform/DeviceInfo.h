// What the game may ask of the device: graphics, processor and memory facts, quality settings,
// network reachability, language and vibration.
#pragma once

#include <string>

namespace Oxbeam {

struct GraphicsFacts {
  int vendorId = 0;
  std::string deviceName;
  std::string deviceType;
  int memoryMB = 0;
  int supportedRenderTargets = 1;
  bool supports2DArrayTextures = true;
  bool supports3DTextures = true;
  bool supportsComputeShaders = false;
  bool supportsRawShadowDepthSampling = true;
  bool supportsInstancing = true;
  bool supportsShadows = true;
  bool supportsSparseTextures = false;
};

struct ProcessorFacts {
  int count = 1;
  int frequencyMHz = 0;
  std::string type;
};

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };

struct QualitySettings {
  int pixelLightCount = 4;
  int antiAliasing = 0;
  ShadowQuality shadows = ShadowQuality::All;
  ShadowResolution shadowResolution = ShadowResolution::Medium;
  int vSyncCount = 1;
  bool operator==(const QualitySettings&) const = default;
};

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual GraphicsFacts Graphics() const = 0;
  virtual ProcessorFacts Processor() const = 0;
  virtual int SystemMemoryMB() const = 0;
  virtual QualitySettings Quality() const = 0;
  virtual void SetQuality(const QualitySettings& settings) = 0;
  virtual NetworkReachability Reachability() const = 0;
  // The device language as the engine's language code (English 10, ChineseSimplified 40 ...).
  virtual int Language() const = 0;
  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace Oxbeam
