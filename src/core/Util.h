// Shared helpers of the game: asset reading, the device tier with its quality settings, number
// and time formats, the standard panel animations, the reward flight, conversions between the
// scene, the screen and the interface, and vibration.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace keel {
class CanvasGroup;
class GameObject;
class Image;
class Sequence;
class Transform;
}  // namespace keel

namespace Oxbeam {

class DeviceInfo;

// Vibration lengths in milliseconds.
enum class VibrateType { Tap = 10, PEEK = 30, POP = 50 };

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

  // Formats. Amounts are cut (never rounded) to two decimals after K, M or B.
  static std::string Num2String(double num);
  static std::string Time2String(double second);
  static std::string Time2String_clock(int second);
  static std::string Second2Times(int second);
  // Hours, minutes and seconds, each with two digits ("05h07m09s").
  static std::string Second2TimesFull(int second);
  // "Ⅰ" ... "Ⅹ"; empty outside 1 ... 10.
  static std::string Num2Roman(int num);
  // The text keys of the letters after days, hours, minutes and seconds in the time formats
  // ("d", "h", "m" and "s" in English, "天", "时", "分" and "秒" in Chinese).
  static constexpr const char* kDayUnit = "时间单位_天";
  static constexpr const char* kHourUnit = "时间单位_时";
  static constexpr const char* kMinuteUnit = "时间单位_分";
  static constexpr const char* kSecondUnit = "时间单位_秒";
  // A time unit in the language shown (the English letter while no game runs).
  static std::string TimeUnit(const char* key);

  // Panel animations, in real time, each stopping the object's earlier animations first. The
  // group transparency is added to the background on first use.
  std::shared_ptr<keel::Sequence> DoScale(keel::GameObject* transBg);
  keel::TweenPtr DoHide(keel::GameObject* transBg);
  std::shared_ptr<keel::Sequence> DoMoveUp(keel::GameObject* transBg);
  keel::TweenPtr DoMoveUpBack(keel::GameObject* transBg);
  std::shared_ptr<keel::Sequence> DoScaleWithMask(keel::Image* imgMask, keel::GameObject* transBg,
                                                  float fade);
  std::shared_ptr<keel::Sequence> DoMoveUpWithMask(keel::Image* imgMask, keel::GameObject* transBg,
                                                   float fade);
  keel::TweenPtr DoHideWithMask(keel::Image* imgMask, keel::GameObject* transBg);
  keel::TweenPtr DoMoveUpBackWithMask(keel::Image* imgMask, keel::GameObject* transBg);

  // Reward icons fly from the middle of the screen to target (a wallet display); callback runs
  // when the first icon arrives.
  void DoRewardAnim(const std::string& assetName, keel::GameObject* target,
                    std::function<void()> callback, bool needBounce = true, int objNum = 20);

  // Conversions: screen pixels (bottom-left origin), scene points, and interface points.
  keel::Vec3 WorldPointToScreenPoint(keel::Vec3 worldPoint) const;
  keel::Vec3 ScreenPointToUIPoint(keel::GameObject* rt, keel::Vec2 screenPoint) const;
  keel::Vec3 WorldPointToUIPoint(keel::Vec3 worldPoint, keel::GameObject* rt) const;
  keel::Vec3 ScreenPointToWorldPoint(keel::Vec2 screenPoint, float planeZ) const;
  keel::Vec2 UIPointToScreenPoint(keel::Vec3 uiPoint) const;
  keel::Vec2 ScreenPointToUILocalPoint(keel::GameObject* parentRT, keel::Vec2 screenPoint) const;

  bool IsNetworkReachability() const;
  void Vibrate(VibrateType type);
  bool IsEnableVibrate() const;
  void SetIsEnableVibrate(bool enable);

 private:
  keel::CanvasGroup* GroupOf(keel::GameObject* transBg);
  float OffScreenY(keel::GameObject* transBg) const;
  DeviceInfo* vibrator_ = nullptr;
};

}  // namespace Oxbeam
