// Chinese is told apart by its region or script; every other language by its first two letters.
#include "DeviceLanguage.h"

#include <cctype>
#include <string>

namespace Oxbeam {

// Turns a locale into the game's language number, with a null argument counting as empty. Chinese
// is settled first, as 41 for the traditional script and 40 otherwise. Other languages are looked
// up in a table by their first two letters, and 42 is the answer when none matches.
int LanguageCodeOf(const char* language, const char* country) {
  std::string lang = language ? language : "", region = country ? country : "";
  for (char& c : lang) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lang.rfind("zh", 0) == 0) {
    // Only the language was lowered, so the region must come in capitals. "zh-Hant" gives 41
    // whatever the region, while "zh" with "CN" gives 40.
    bool traditional = region == "TW" || region == "HK" || region == "MO" ||
                       lang.find("hant") != std::string::npos;
    return traditional ? 41 : 40;
  }
  struct Entry {
    const char* code;
    int value;
  };
  static const Entry kCodes[] = {
      {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"cs", 7},
      {"da", 8},  {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14},
      {"de", 15}, {"el", 16}, {"he", 17}, {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21},
      {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"nb", 26}, {"no", 26}, {"pl", 27},
      {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sk", 32}, {"sl", 33}, {"es", 34},
      {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39}};
  // "pt-BR" is cut to "pt" and gives 28. An empty language stays empty and ends at 42.
  std::string two = lang.substr(0, 2);
  for (const Entry& e : kCodes)
    if (two == e.code) return e.value;
  return 42;  // unknown
}

}  // namespace Oxbeam
