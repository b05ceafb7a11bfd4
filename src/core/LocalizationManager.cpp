// Language table lookups with the column mapping and the English fallback.
#include "core/LocalizationManager.h"

#include <charconv>
#include <string_view>
#include <unordered_map>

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

// Loads the text table, settles the start language and answers text lookups. Initialisation
// accepts the table as a whole or not at all, then takes the saved language if it is valid and the
// device's if not. A lookup finds the row through an index built on demand, picks the language's
// column and falls back to English, or to the key itself when no row matches. ChangeLanguage
// switches the current language, saves it and announces it on the event bus.
void LocalizationManager::OnSingletonInit() {
  std::string error;
  auto rows =
      Util::Instance()->ReadJsonDataFromStreamAssets<LocalizationData>("Localization", &error);
  // A table without rows, or a key given twice (only its first text would ever show), is
  // refused as a broken row is.
  if (rows && rows->empty()) {
    error = "the table has no rows";
    // An empty rows skips the duplicate scan and leads to the error branch below.
    rows.reset();
  }
  // The views point into the strings of rows, so this map must not be used once rows is reset or
  // moved from.
  std::unordered_map<std::string_view, std::size_t> seen;
  for (std::size_t i = 0; rows && i < rows->size(); ++i)
    if (auto [it, fresh] = seen.try_emplace((*rows)[i].Key, i); !fresh) {
      // Rows are counted from 1: a key at index 4 that repeats index 1 is reported as row 5 having
      // the Key of row 2. The message is built before the reset because it reads the row.
      error = "row " + std::to_string(i + 1) + " (Key " + (*rows)[i].Key + ") has the Key of row " +
              std::to_string(it->second + 1);
      // This also ends the loop, whose condition tests rows first.
      rows.reset();
    }
  if (rows)
    m_Language = std::move(*rows);
  else
    keel::Log::Error("多语言表加载失败:JsonData/Localization.json: " + error);
  DropDamagedChoice();
  curLanguage = SavedOrDeviceLanguage();
}

namespace {
// The saved choice as a language code; false for a damaged value or a code no device has.
bool ParseSavedLanguage(const std::string& saved, int* code) {
  // from_chars stops at the first character that is not part of the number, so "6x" writes 6 to
  // code and is refused only by the end check. Callers may use code only when the result is true.
  auto [end, problem] = std::from_chars(saved.data(), saved.data() + saved.size(), *code);
  return problem == std::errc() && end == saved.data() + saved.size() &&
         LocalizationManager::IsKnownLanguage(*code);
}

GameDataManager* Store() {
  // Falls back to the singleton while GameEntry has not filled its pointer, or has cleared it.
  return GameEntry::GameData() ? GameEntry::GameData() : GameDataManager::Instance();
}
}  // namespace

LanguageCode LocalizationManager::SavedOrDeviceLanguage() {
  GameDataManager* store = Store();
  int device = Platform::GetDevice().Language();
  int code = -1;
  // code is read only if the key exists and its text parses; otherwise the device's language is
  // used.
  if (!store->HasKey(UserData::Language) ||
      !ParseSavedLanguage(store->GetString(UserData::Language, ""), &code))
    return static_cast<LanguageCode>(device);
  return static_cast<LanguageCode>(code);
}

void LocalizationManager::DropDamagedChoice() {
  GameDataManager* store = Store();
  if (!store->HasKey(UserData::Language)) return;
  const std::string saved = store->GetString(UserData::Language, "");
  int code = -1;
  if (ParseSavedLanguage(saved, &code)) return;
  keel::Log::Warning("存档的语言无法识别:" + saved + ",改用设备语言");
  // Once deleted, the damaged value is not reported again at the next start.
  store->DeleteKey(UserData::Language);
}

bool LocalizationManager::IsKnownLanguage(int code) {
  // Unknown is the exclusive upper bound, so it is not itself a known language. A new language
  // must get a value below it to be accepted from a save.
  return code >= 0 && code < static_cast<int>(LanguageCode::Unknown);
}

const std::vector<LocalizationManager::Choice>& LocalizationManager::Choices() {
  // Each language by its own name, in the order of the table's columns.
  static const std::vector<Choice> choices = {
      {LanguageCode::English, "English"},
      {LanguageCode::ChineseSimplified, "简体中文"},
      {LanguageCode::ChineseTraditional, "繁體中文"},
      {LanguageCode::German, "Deutsch"},
      {LanguageCode::Spanish, "Español"},
      {LanguageCode::French, "Français"},
      {LanguageCode::Indonesian, "Bahasa Indonesia"},
      {LanguageCode::Italian, "Italiano"},
      {LanguageCode::Japanese, "日本語"},
      {LanguageCode::Korean, "한국어"},
      {LanguageCode::Portuguese, "Português"},
      {LanguageCode::Russian, "Русский"},
      {LanguageCode::Thai, "ไทย"},
      {LanguageCode::Turkish, "Türkçe"},
      {LanguageCode::Vietnamese, "Tiếng Việt"},
  };
  return choices;
}

const LocalizationManager::Choice& LocalizationManager::ChoiceFor(LanguageCode language) {
  const std::vector<Choice>& choices = Choices();
  // Choices lists no plain Chinese, and Column reads the same text for both codes, so the two
  // share one entry.
  if (language == LanguageCode::Chinese) language = LanguageCode::ChineseSimplified;
  for (const Choice& choice : choices)
    if (choice.code == language) return choice;
  // This relies on English staying first in Choices.
  return choices.front();  // every other language reads the English column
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
    // Takes English itself and every code without a case above, such as a device language that the
    // table has no column for.
    default:
      return row.English;
  }
}

std::string LocalizationManager::GetValue(const std::string& key, LanguageCode language) {
  return Lookup(key, language);
}

// The result refers either to the table or to the key argument itself. Do not keep it beyond the
// life of that key or past a change of the table; GetValue returns a copy instead.
const std::string& LocalizationManager::Lookup(const std::string& key, LanguageCode language) {
  if (key.empty()) return key;
  // Unknown as an argument stands for the current language.
  if (language == LanguageCode::Unknown) language = curLanguage;
  const LocalizationData* match = Find(key);
  if (!match) {
    keel::Log::Error("不存在Key为<color=red>" + key + "</color>的多语言字段");
    return key;
  }
  const std::string& text = Column(*match, language);
  // An empty cell counts as not translated and shows the English text.
  return text.empty() ? match->English : text;
}

const LocalizationData* LocalizationManager::Find(const std::string& key) {
  // The index is rebuilt when the table's storage or row count differs from what was indexed. It
  // holds row positions, so texts edited in place show up at once, but a Key edited in place goes
  // unnoticed.
  if (indexedRows_ != m_Language.data() || indexedCount_ != m_Language.size()) {
    index_.clear();
    for (std::size_t i = 0; i < m_Language.size(); ++i)
      index_[m_Language[i].Key] = i;  // the last matching row wins
    indexedRows_ = m_Language.data();
    indexedCount_ = m_Language.size();
  }
  auto found = index_.find(key);
  return found == index_.end() ? nullptr : &m_Language[found->second];
}

void LocalizationManager::ChangeLanguage(LanguageCode language) {
  // Set before the send, because handlers run inside Send and their lookups must already see the
  // new language.
  curLanguage = language;
  // The number is saved as JSON text, for example 10 as "10", which is the form ParseSavedLanguage
  // reads back.
  GameEntry::GameData()->SetObject<int>(UserData::Language, static_cast<int>(language));
  GameEntry::Event()->Send(EventID::LanguageChanged);
}

KEEL_REGISTER_COMPONENT(LocalizationManager);

}  // namespace Oxbeam
