// Store encodings; a double whose text does not parse is reported and read as its default.
#include "core/GameDataManager.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/ComponentRegistry.h"
#include "platform/Clock.h"

namespace Oxbeam {

keel::Store& GameDataManager::GetStore() const {
  return GetEngine().GetStore();
}

void GameDataManager::SetInt(const std::string& key, int value) {
  GetStore().SetInt(key, value);
}
int GameDataManager::GetInt(const std::string& key, int d) const {
  return GetStore().GetInt(key, d);
}
void GameDataManager::SetFloat(const std::string& key, float value) {
  GetStore().SetFloat(key, value);
}
float GameDataManager::GetFloat(const std::string& key, float d) const {
  return GetStore().GetFloat(key, d);
}
void GameDataManager::SetString(const std::string& key, const std::string& value) {
  GetStore().SetString(key, value);
}
std::string GameDataManager::GetString(const std::string& key, const std::string& d) const {
  return GetStore().GetString(key, d);
}
void GameDataManager::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}
bool GameDataManager::GetBool(const std::string& key, bool d) const {
  return GetInt(key, d ? 1 : 0) == 1;
}

std::string GameDataManager::FormatDouble(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.15G", value);
  return text;
}

bool GameDataManager::ParseDouble(const std::string& text, double* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  double parsed = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

void GameDataManager::SetDouble(const std::string& key, double value) {
  SetString(key, FormatDouble(value));
}

double GameDataManager::GetDouble(const std::string& key, double DefaultValue) const {
  std::string defaultText = FormatDouble(DefaultValue);
  std::string text = GetString(key, defaultText);
  double value = 0;
  if (ParseDouble(text, &value)) return value;
  keel::Log::Error("数据不是数字:" + key + "=" + text + ",使用默认值" + defaultText);
  ParseDouble(defaultText, &value);
  return value;
}

double GameDataManager::GetDate(const std::string& key, double DefaultValue) const {
  const keel::Store::Value* stored = GetStore().Find(key);
  const std::string* text = stored ? std::get_if<std::string>(stored) : nullptr;
  double date = 0;
  // Absent, or no number at all (reported there): the double reader's answer.
  if (!text || !ParseDouble(*text, &date)) return GetDouble(key, DefaultValue);
  if (Clock::IsSaneDate(date)) return date;
  keel::Log::Error("时间数据超出范围:" + key + "=" + *text + ",按不存在处理");
  ParseDouble(FormatDouble(DefaultValue), &DefaultValue);
  return DefaultValue;
}

bool GameDataManager::HasKey(const std::string& key) const {
  return GetStore().HasKey(key);
}

void GameDataManager::DeleteKey(const std::string& key) {
  if (!GetStore().DeleteKey(key)) keel::Log::Error("不存在数据:" + key + ",删除失败");
}

void GameDataManager::DeleteAll() {
  GetStore().DeleteAll();
}

KEEL_REGISTER_COMPONENT(GameDataManager);

}  // namespace Oxbeam
