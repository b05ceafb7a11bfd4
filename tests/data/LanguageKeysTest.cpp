// Every text key the tables, the code and the panel layouts show has English and Chinese text in
// the language table.
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "core/GameEntry.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class LanguageKeys : public testing::GameFixture {};

// The keys shown for table rows, as read through the game's own loaders, plus the keys the code
// builds from rows and the tips it shows.
std::set<std::string> ShownKeys(DataManager& data) {
  std::set<std::string> keys = {UserData::NoMoney, UserData::NoDiamond};
  for (const BuildingTData& r : data.GetAllBuildingTData())
    keys.insert({r.ID, r.Name, r.Des, r.ResearchDes, r.ResearchTip, r.Researchname});
  for (const ShipbuildItemData& r : data.GetAllShipbuildItemData())
    keys.insert({r.ID, r.Name, r.Des});
  for (const ResearchItemData& r : data.GetAllResearchItemData())
    keys.insert({r.ID, r.Name, r.Des, "需要完成研究：" + r.ID});
  for (const ShipInfoData& r : data.GetAllShipInfoData())
    keys.insert({r.ShipName, "Level " + std::to_string(r.LvNum)});
  for (const ShipBuildData& r : data.GetAllShipBuildData()) keys.insert(r.Name);
  for (const ShipStaffData& r : data.GetAllShipStaffData()) {
    keys.insert({r.Name, r.Des});
    keys.insert(r.SkillDes.begin(), r.SkillDes.end());
  }
  for (const LvInfoData& r : data.GetAllLvInfoData()) keys.insert({r.LvName, r.ShipName});
  for (const DailyRewardData& r : data.GetAllDailyRewardData()) keys.insert(r.Des);
  for (const TaskData& r : data.GetAllTaskData()) keys.insert(r.Des);
  keys.erase("null");  // the tables' word for "nothing here"
  return keys;
}

// The keys with both an English and a Chinese text.
std::set<std::string> TranslatedKeys() {
  std::string text = GameEntry::Util()->ReadFromStreamAssets("JsonData/Localization.json");
  keel::Json table = keel::Json::parse(text);
  std::set<std::string> translated;
  for (const keel::Json& row : table) {
    std::string english = keel::JsonString(row, "English");
    std::string chinese = keel::JsonString(row, "Chinese");
    if (!english.empty() && !chinese.empty()) translated.insert(keel::JsonString(row, "Key"));
  }
  return translated;
}

TEST_F(LanguageKeys, EveryShownKeyHasEnglishAndChinese) {
  Launch();
  std::set<std::string> translated = TranslatedKeys();
  std::set<std::string> keys = ShownKeys(*GameEntry::Data());
  EXPECT_GT(keys.size(), 300u);  // the tables' keys are really there
  for (const std::string& key : keys) EXPECT_EQ(translated.count(key), 1u) << key;
}

TEST_F(LanguageKeys, EveryTextKeyOfThePanelAndRowLayoutsHasEnglishAndChinese) {
  Launch();
  std::set<std::string> translated = TranslatedKeys();
  std::map<std::string, std::string> keys;  // key -> the panel naming it
  std::function<void(const keel::Json&, const std::string&)> walk = [&](const keel::Json& node,
                                                                        const std::string& panel) {
    if (node.is_object()) {
      if (node.value("type", "") == "LocalizationText") keys[node.value("Key", "")] = panel;
      for (const auto& [field, value] : node.items()) walk(value, panel);
    } else if (node.is_array()) {
      for (const keel::Json& item : node) walk(item, panel);
    }
  };
  keel::Assets& assets = Engine().GetAssets();
  for (const auto& entry : std::filesystem::directory_iterator(assets.PathOf("UI"))) {
    std::string panel = entry.path().stem().string();
    walk(*assets.Load(keel::AssetKind::Panel, panel), panel);
  }
  // List rows carry labels of their own.
  for (const auto& entry : std::filesystem::directory_iterator(assets.PathOf("Prefabs"))) {
    std::string prefab = entry.path().stem().string();
    walk(*assets.Load(keel::AssetKind::Prefab, prefab), prefab);
  }
  EXPECT_GT(keys.size(), 10u);
  for (const auto& [key, panel] : keys)
    EXPECT_EQ(translated.count(key), 1u) << panel << ": " << key;
}

}  // namespace
}  // namespace Oxbeam
