// The typed facade over the key-value store: how ints, floats, texts, bools, doubles and
// objects are encoded under their keys.
#pragma once

#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Store.h"
#include "platform/Clock.h"

namespace Oxbeam {

// A key given by its text, by its two parts (a row's ID and what it saves, joined without
// building a string) or by its handle (keel::Store::Key, interned once with
// GameDataManager::Key): the handle skips building and hashing the text on every access. All
// read and write the same saved value.
class StoreKey {
 public:
  StoreKey(keel::Store::Key handle) : handle_(handle), byHandle_(true) {}
  StoreKey(std::string_view text) : text_(text) {}
  StoreKey(const std::string& text) : text_(text) {}
  StoreKey(const char* text) : text_(text) {}
  StoreKey(std::string_view prefix, std::string_view suffix) : text_(prefix), suffix_(suffix) {}
  keel::Store::Key In(keel::Store& store) const {
    if (byHandle_) return handle_;
    return suffix_.empty() ? store.Intern(text_) : store.Intern(text_, suffix_);
  }

 private:
  keel::Store::Key handle_;
  std::string_view text_;
  std::string_view suffix_;
  bool byHandle_ = false;
};

class GameDataManager : public MonoSingleton<GameDataManager> {
 public:
  void OnSingletonInit() override { store_ = &GetEngine().GetStore(); }

  // The handle of a key of the running game's store.
  keel::Store::Key Key(std::string_view key) const { return GetStore().Intern(key); }
  // The running game's store (its serial tells handles of another run apart).
  keel::Store& GetStore() const { return store_ ? *store_ : GetEngine().GetStore(); }

  void SetInt(StoreKey key, int value) { GetStore().SetInt(key.In(GetStore()), value); }
  int GetInt(StoreKey key, int DefaultValue = 0) const {
    return GetStore().GetInt(key.In(GetStore()), DefaultValue);
  }
  void SetFloat(StoreKey key, float value) { GetStore().SetFloat(key.In(GetStore()), value); }
  float GetFloat(StoreKey key, float DefaultValue = 0) const {
    return GetStore().GetFloat(key.In(GetStore()), DefaultValue);
  }
  void SetString(StoreKey key, std::string_view value) {
    GetStore().SetString(key.In(GetStore()), value);
  }
  std::string GetString(StoreKey key, const std::string& DefaultValue = "") const {
    return GetStore().GetString(key.In(GetStore()), DefaultValue);
  }
  // Stored as 1 or 0; reads true only for exactly 1.
  void SetBool(StoreKey key, bool value) { SetInt(key, value ? 1 : 0); }
  bool GetBool(StoreKey key, bool DefaultValue = false) const {
    return GetInt(key, DefaultValue ? 1 : 0) == 1;
  }
  // Stored as decimal text with up to 15 significant digits; a default goes through the same
  // text, so what comes back is always what the text says. The store keeps the number beside
  // its text, so a read parses nothing.
  void SetDouble(StoreKey key, double value);
  double GetDouble(StoreKey key, double DefaultValue = 0) const {
    keel::Store::Key handle = key.In(GetStore());
    double value = 0;
    return GetStore().GetNumber(handle, &value) ? value : DoubleDefault(handle, DefaultValue);
  }
  // A point in time stored as a double (an OLE Automation date). A stored date outside the
  // years 1900 to 9999 is damage: it is reported and read as absent (the default).
  double GetDate(StoreKey key, double DefaultValue = 0) const {
    keel::Store::Key handle = key.In(GetStore());
    double date = 0;
    if (GetStore().GetNumber(handle, &date) && Clock::IsSaneDate(date)) return date;
    return DateDefault(handle, DefaultValue);
  }

  template <typename T>
  void SetObject(StoreKey key, const T& value) {
    SetString(key, keel::Json(value).dump());
  }
  template <typename T>
  T GetObject(StoreKey key, const T& DefaultValue) const {
    keel::Store::Key handle = key.In(GetStore());
    std::string text = GetString(handle, "");
    if (text.empty()) return DefaultValue;
    try {
      return keel::Json::parse(text).get<T>();
    } catch (const keel::Json::exception& e) {
      keel::Log::Error("数据解析失败:" + handle.Name() + "," + e.what());
      return DefaultValue;
    }
  }

  bool HasKey(StoreKey key) const;
  void DeleteKey(StoreKey key);
  // Removes every key, the save's rolling backup and the recordings and problem reports of the
  // player's sessions: starting over on purpose (the developer panel's clear, the ad facade's
  // ClearUserData) must not come back from the backup, nor leave the old game on file.
  void DeleteAll();

  // The double text form, shared with everything that shows or parses saved doubles. Only
  // finite numbers parse: "nan", "inf" and numbers beyond a double are no saved value.
  static std::string FormatDouble(double value) { return keel::Store::FormatNumber(value); }
  static bool ParseDouble(std::string_view text, double* value) {
    return keel::Store::ParseNumber(text, value);
  }
  // What a default reads as after going through the text form.
  static double ThroughText(double value);

 private:
  // The reads' slow ends: the default, reported when the stored text is no (sane) number.
  double DoubleDefault(keel::Store::Key key, double DefaultValue) const;
  double DateDefault(keel::Store::Key key, double DefaultValue) const;

  keel::Store* store_ = nullptr;
};

}  // namespace Oxbeam
