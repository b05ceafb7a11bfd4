// Every text key the tables and the code show has English and Chinese text in the language
// table.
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

TEST_F(LanguageKeys, EveryShownKeyHasEnglishAndChinese) {
  Launch();
  std::string text = GameEntry::Util()->ReadFromStreamAssets("JsonData/Localization.json");
  keel::Json table = keel::Json::parse(text);
  ASSERT_TRUE(table.is_array());
  std::set<std::string> translated;
  for (const keel::Json& row : table) {
    std::string english = keel::JsonString(row, "English");
    std::string chinese = keel::JsonString(row, "Chinese");
    if (!english.empty() && !chinese.empty()) translated.insert(keel::JsonString(row, "Key"));
  }
  std::set<std::string> keys = ShownKeys(*GameEntry::Data());
  EXPECT_GT(keys.size(), 300u);  // the tables' keys are really there
  for (const std::string& key : keys) EXPECT_EQ(translated.count(key), 1u) << key;
}

}  // namespace
}  // namespace Oxbeam
