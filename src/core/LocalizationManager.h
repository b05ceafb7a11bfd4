// Turns text keys into the texts of the current language, from the language table.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Json.h"

namespace Oxbeam {

// The device's language codes the game knows by name; any other code is a language without a
// column of its own.
enum class LanguageCode : int {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
};

struct LocalizationData {
  std::string Key, English, Chinese, ChineseTraditional, German, Spanish, French, Indonesian,
      Italian, Japanese, Korean, Portuguese, Russian, Thai, Turkish, Vietnamese;
};
// A null cell (a blank in the exported sheet) reads as empty text, like a missing one.
KEEL_JSON_NULLABLE_FIELDS(LocalizationData, Key, English, Chinese, ChineseTraditional, German,
                          Spanish, French, Indonesian, Italian, Japanese, Korean, Portuguese,
                          Russian, Thai, Turkish, Vietnamese)

class LocalizationManager : public MonoSingleton<LocalizationManager> {
 public:
  // Loads the language table; the current language is the saved one, else the device's.
  void OnSingletonInit() override;

  // The text of key in language (Unknown: the current language). A missing key is logged and
  // shown as itself; an empty cell shows the English text.
  std::string GetValue(const std::string& key, LanguageCode language = LanguageCode::Unknown);
  // The same text without a copy: the table's own, or key itself.
  const std::string& Lookup(const std::string& key, LanguageCode language = LanguageCode::Unknown);
  // Switches, saves the choice and tells every localized text.
  void ChangeLanguage(LanguageCode language);

  // The saved language, else the device's (also, with a warning, when the saved value is no
  // language code).
  static LanguageCode SavedOrDeviceLanguage();
  // A device language code (the codes below Unknown).
  static bool IsKnownLanguage(int code);

  // The languages the player can choose, one per column of the table, each by its own name.
  struct Choice {
    LanguageCode code;
    const char* ownName;
  };
  static const std::vector<Choice>& Choices();
  // The choice that shows a language's texts (English for a language without a column).
  static const Choice& ChoiceFor(LanguageCode language);
  // The column a language reads.
  static const std::string& Column(const LocalizationData& row, LanguageCode language);

  LanguageCode curLanguage = LanguageCode::English;
  std::vector<LocalizationData> m_Language;

 private:
  // The row of a key (the last one of the table with it), through an index of the table that is
  // made again whenever the table is replaced: texts are looked up many times a frame.
  const LocalizationData* Find(const std::string& key);
  std::unordered_map<std::string, std::size_t> index_;
  const LocalizationData* indexedRows_ = nullptr;
  std::size_t indexedCount_ = 0;

  // A saved choice that is no language code is reported once and forgotten.
  static void DropDamagedChoice();
};

}  // namespace Oxbeam
