// Language table lookups with the column mapping and the English fallback.
#include "core/LocalizationManager.h"

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "platform/DeviceInfo.h"
#include "platform/Platform.h"

namespace Oxbeam {

void LocalizationManager::OnSingletonInit() {
  std::string error;
  if (auto rows =
          Util::Instance()->ReadJsonDataFromStreamAssets<LocalizationData>("Localization", &error))
    m_Language = std::move(*rows);
  else
    keel::Log::Error("多语言表加载失败:" + error);
  curLanguage = SavedOrDeviceLanguage();
}

LanguageCode LocalizationManager::SavedOrDeviceLanguage() {
  GameDataManager* store = GameEntry::GameData();
  if (!store) store = GameDataManager::Instance();
  int device = Platform::GetDevice().Language();
  if (!store->HasKey(UserData::Language)) return static_cast<LanguageCode>(device);
  return static_cast<LanguageCode>(store->GetObject<int>(UserData::Language, device));
}

const std::string& LocalizationManager::Column(const LocalizationData& row, LanguageCode language) {
  switch (language) {
    case LanguageCode::Chinese:
    case LanguageCode::ChineseSimplified:
      return row.Chinese;
    case LanguageCode::ChineseTraditional:
      return row.ChineseTraditional;
    case LanguageCode::German:
      return row.German;
    case LanguageCode::Spanish:
      return row.Spanish;
    case LanguageCode::French:
      return row.French;
    case LanguageCode::Indonesian:
      return row.Indonesian;
    case LanguageCode::Italian:
      return row.Italian;
    case LanguageCode::Japanese:
      return row.Japanese;
    case LanguageCode::Korean:
      return row.Korean;
    case LanguageCode::Portuguese:
      return row.Portuguese;
    case LanguageCode::Russian:
      return row.Russian;
    case LanguageCode::Thai:
      return row.Thai;
    case LanguageCode::Turkish:
      return row.Turkish;
    case LanguageCode::Vietnamese:
      return row.Vietnamese;
    default:
      return row.English;
  }
}

std::string LocalizationManager::GetValue(const std::string& key, LanguageCode language) {
  if (key.empty()) return "";
  if (language == LanguageCode::Unknown) language = curLanguage;
  const LocalizationData* match = nullptr;
  for (const LocalizationData& row : m_Language)
    if (row.Key == key) match = &row;  // the last matching row wins
  if (!match) {
    keel::Log::Error("不存在Key为<color=red>" + key + "</color>的多语言字段");
    return key;
  }
  const std::string& text = Column(*match, language);
  return text.empty() ? match->English : text;
}

void LocalizationManager::ChangeLanguage(LanguageCode language) {
  curLanguage = language;
  GameEntry::GameData()->SetObject<int>(UserData::Language, static_cast<int>(language));
  GameEntry::Event()->Send(EventID::LanguageChanged);
}

KEEL_REGISTER_COMPONENT(LocalizationManager);

}  // namespace Oxbeam
