// Store encodings; a double whose text does not parse is reported and read as its default.
#include "core/GameDataManager.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "platform/Clock.h"
#include "platform/HostFiles.h"
#include "platform/Platform.h"

namespace Oxbeam {

double GameDataManager::ThroughText(double value) {
  // Whole numbers of up to 15 digits come back unchanged; only the rest needs the round trip.
  if (std::fabs(value) < 1e15 && value == std::trunc(value)) return value;
  double back = 0;
  return ParseDouble(FormatDouble(value), &back) ? back : value;
}

void GameDataManager::SetDouble(StoreKey key, double value) {
  std::string text = FormatDouble(value);
  double back = 0;
  keel::Store& store = GetStore();
  if (ParseDouble(text, &back))
    store.SetNumberText(key.In(store), std::move(text), back);
  else
    store.SetString(key.In(store), text);  // not finite: reads back as the default, reported
}

double GameDataManager::DoubleDefault(keel::Store::Key key, double DefaultValue) const {
  if (const std::string* text = GetStore().GetText(key))
    keel::Log::Error("数据不是数字:" + key.Name() + "=" + *text + ",使用默认值" +
                     FormatDouble(DefaultValue));
  return ThroughText(DefaultValue);
}

double GameDataManager::DateDefault(keel::Store::Key key, double DefaultValue) const {
  double date = 0;
  // Absent, or no number at all (reported there): the double reader's answer.
  if (!GetStore().GetNumber(key, &date)) return DoubleDefault(key, DefaultValue);
  keel::Log::Error("时间数据超出范围:" + key.Name() + "=" + *GetStore().GetText(key) +
                   ",按不存在处理");
  return ThroughText(DefaultValue);
}

bool GameDataManager::HasKey(StoreKey key) const {
  return GetStore().HasKey(key.In(GetStore()));
}

void GameDataManager::DeleteKey(StoreKey key) {
  keel::Store::Key handle = key.In(GetStore());
  if (!GetStore().DeleteKey(handle)) keel::Log::Error("不存在数据:" + handle.Name() + ",删除失败");
}

void GameDataManager::DeleteAll() {
  GetStore().DeleteAll();
  GetStore().RemoveBackup();
  Platform::GetHostFiles().DeleteRecords();
}

KEEL_REGISTER_COMPONENT(GameDataManager);

}  // namespace Oxbeam
