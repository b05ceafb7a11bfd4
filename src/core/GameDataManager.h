// The typed facade over the key-value store: how ints, floats, texts, bools, doubles and
// objects are encoded under their keys.
#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace Oxbeam {

class GameDataManager : public MonoSingleton<GameDataManager> {
 public:
  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int DefaultValue = 0) const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float DefaultValue = 0) const;
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& DefaultValue = "") const;
  // Stored as 1 or 0; reads true only for exactly 1.
  void SetBool(const std::string& key, bool value);
  bool GetBool(const std::string& key, bool DefaultValue = false) const;
  // Stored as decimal text with up to 15 significant digits; a default goes through the same
  // text, so what comes back is always what the text says.
  void SetDouble(const std::string& key, double value);
  double GetDouble(const std::string& key, double DefaultValue = 0) const;
  // A point in time stored as a double (an OLE Automation date). A stored date outside the
  // years 1900 to 9999 is damage: it is reported and read as absent (the default).
  double GetDate(const std::string& key, double DefaultValue = 0) const;

  template <typename T>
  void SetObject(const std::string& key, const T& value) {
    SetString(key, keel::Json(value).dump());
  }
  template <typename T>
  T GetObject(const std::string& key, const T& DefaultValue) const {
    std::string text = GetString(key, "");
    if (text.empty()) return DefaultValue;
    try {
      return keel::Json::parse(text).get<T>();
    } catch (const keel::Json::exception& e) {
      keel::Log::Error("数据解析失败:" + key + "," + e.what());
      return DefaultValue;
    }
  }

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // The double text form, shared with everything that shows or parses saved doubles. Only
  // finite numbers parse: "nan", "inf" and numbers beyond a double are no saved value.
  static std::string FormatDouble(double value);
  static bool ParseDouble(const std::string& text, double* value);

 private:
  keel::Store& GetStore() const;
};

}  // namespace Oxbeam
