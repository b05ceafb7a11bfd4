// Shared helpers of the game: asset reading and the device tier with its quality settings.
// (The formats, panel animations and reward flight join it with the interface.)
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"

namespace Oxbeam {

enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };
enum class QualityLevel { Low = 0, Mid = 1, High = 2 };

class Util {
 public:
  // Made on first use and kept for the run.
  static Util* Instance();
  // Drops the instance when the app ends, so a new launch starts afresh.
  static void ResetInstance();

  std::string GetStreamingAssetsPath(const std::string& filePath) const;
  // The whole text of an asset file; empty when it is missing.
  std::string ReadFromStreamAssets(const std::string& jsonFilePath) const;
  // The rows of "JsonData/<jsonName>.json"; nothing (and *error set) when it fails to parse.
  template <typename T>
  std::optional<std::vector<T>> ReadJsonDataFromStreamAssets(const std::string& jsonName,
                                                             std::string* error = nullptr) const {
    return keel::ParseRows<T>(ReadFromStreamAssets("JsonData/" + jsonName + ".json"), error);
  }

  DevicePerformanceLevel GetDevicePerformanceLevel() const;
  void ModifySettingsBasedOnPerformance();
  void SetQualitySettings(QualityLevel level);

  static const char* LevelName(DevicePerformanceLevel level);
};

}  // namespace Oxbeam
