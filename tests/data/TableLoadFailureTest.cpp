// A design table that cannot be read ends start-up with one error naming the file and the
// place, and no game runs.
#include <filesystem>
#include <fstream>

#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class TableLoadFailure : public testing::GameFixture {
 protected:
  // A copy of the real assets with one table replaced (or removed, for empty text).
  void SpoilTable(const std::string& table, const std::string& text) {
    std::filesystem::path assets = temp_.Path() / "assets";
    std::filesystem::copy(OXBEAM_DEFAULT_ASSETS, assets,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::path file = assets / "JsonData" / (table + ".json");
    if (text.empty())
      std::filesystem::remove(file);
    else
      std::ofstream(file) << text;
    session_ = std::make_unique<GameSession>(SessionOptions{assets, temp_.Path() / "save", 7},
                                             clock_, device_);
  }
  // The one error line that names the table.
  std::string TableError() {
    std::string found;
    int count = 0;
    for (const keel::LogLine& line : keel::Log::Lines()) {
      if (line.level != keel::LogLevel::Error) continue;
      if (line.text.rfind("配置表加载失败 ", 0) == 0) {
        found = line.text;
        ++count;
      }
    }
    EXPECT_EQ(count, 1);
    return found;
  }
};

TEST_F(TableLoadFailure, SyntaxErrorNamesFileLineAndColumn) {
  SpoilTable("LvInfo",
             "[\n  {\"ID\": \"等级1\", \"LvNum\": 1},\n  {\"ID\": \"等级2\" \"LvNum\": 2}\n]\n");
  EXPECT_FALSE(session_->Launch());
  EXPECT_FALSE(session_->Running());
  std::string error = TableError();
  EXPECT_NE(error.find("JsonData/LvInfo.json"), std::string::npos) << error;
  EXPECT_NE(error.find("line 3, column 26"), std::string::npos) << error;
}

TEST_F(TableLoadFailure, FieldOfTheWrongTypeNamesTheRow) {
  SpoilTable("ShipInfo", R"([{"ID": "木船", "LvNum": 1}, {"ID": "游艇", "LvNum": "二"}])");
  EXPECT_FALSE(session_->Launch());
  std::string error = TableError();
  EXPECT_NE(error.find("JsonData/ShipInfo.json"), std::string::npos) << error;
  EXPECT_NE(error.find("row 2 (ID 游艇)"), std::string::npos) << error;
}

// A number that its field cannot hold is refused like any other wrong type (a conversion would
// be undefined), naming the row and the field.
TEST_F(TableLoadFailure, NumberBeyondItsFieldNamesRowAndField) {
  struct Case {
    const char* table;
    const char* row;
    const char* mentions;
  };
  const Case cases[] = {
      {"LvInfo", R"({"ID": "等级1", "EmpiricalValue": 1e19})",
       "row 1 (ID 等级1), field EmpiricalValue"},
      {"LvInfo", R"({"ID": "等级1", "LvNum": 1e308})", "field LvNum"},
      {"LvInfo", R"({"ID": "等级1", "LvNum": 10000000000000000000})", "field LvNum"},
      {"ShipInfo", R"({"ID": "木船", "DiamondNum": [5, -3e9]})", "field DiamondNum"},
      {"BuildingT", R"({"ID": "木材采集区", "UpPrice": [100, 1e39]})", "field UpPrice"},
      {"LvInfo", R"({"ID": "等级1", "LvNum": 1e400})", "number overflow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    keel::Log::Clear();
    SpoilTable(c.table, std::string("[") + c.row + "]");
    EXPECT_FALSE(session_->Launch());
    std::string error = TableError();
    EXPECT_NE(error.find(std::string("JsonData/") + c.table + ".json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
}

TEST_F(TableLoadFailure, MissingFileAndNonArrayAreNamed) {
  SpoilTable("Task", "");
  EXPECT_FALSE(session_->Launch());
  EXPECT_NE(TableError().find("JsonData/Task.json: the file is missing"), std::string::npos);
}

// A table without rows, or with a row whose ID an earlier row has, is refused naming the file
// and the ID: lookups by ID would find the first row only, and lists would be empty.
TEST_F(TableLoadFailure, AnEmptyTableOrADuplicateIdIsRefused) {
  const char* tables[] = {"BuildingT", "DailyReward",   "LvInfo",    "OnlineReward",
                          "Order",     "ResearchItem",  "ShipBuild", "ShipInfo",
                          "ShipStaff", "ShipbuildItem", "Task"};
  for (const char* table : tables) {
    SCOPED_TRACE(table);
    keel::Log::Clear();
    SpoilTable(table, "[]");
    EXPECT_FALSE(session_->Launch());
    EXPECT_NE(TableError().find(std::string("JsonData/") + table + ".json: the table has no rows"),
              std::string::npos);
    // The real table with its first row once more at its end.
    std::ifstream in(std::filesystem::path(OXBEAM_DEFAULT_ASSETS) / "JsonData" /
                     (std::string(table) + ".json"));
    keel::Json rows = keel::Json::parse(in);
    std::string id = rows.front()["ID"];
    rows.push_back(rows.front());
    keel::Log::Clear();
    SpoilTable(table, rows.dump());
    EXPECT_FALSE(session_->Launch());
    std::string error = TableError();
    EXPECT_NE(
        error.find("row " + std::to_string(rows.size()) + " (ID " + id + ") has the ID of row 1"),
        std::string::npos)
        << error;
  }
}

TEST_F(TableLoadFailure, AnEmptyLanguageTableOrADuplicateKeyIsRefusedAndSaid) {
  for (const char* text :
       {"[]", R"([{"Key": "钱不够了", "English": "A"}, {"Key": "钱不够了", "English": "B"}])"}) {
    SCOPED_TRACE(text);
    keel::Log::Clear();
    SpoilTable("Localization", text);
    ASSERT_TRUE(session_->Launch());
    bool said = false;
    for (const keel::LogLine& line : keel::Log::Lines())
      said |= line.level == keel::LogLevel::Error &&
              line.text.find("多语言表加载失败:JsonData/Localization.json: ") == 0;
    EXPECT_TRUE(said);
    session_->Quit();
  }
}

TEST_F(TableLoadFailure, TableThatIsNotAListIsRefused) {
  SpoilTable("BuildingT", R"({"ID": "木材采集区"})");
  EXPECT_FALSE(session_->Launch());
  EXPECT_NE(TableError().find("JsonData/BuildingT.json: expected one JSON array of rows"),
            std::string::npos);
}

// The headless runner exits with the message instead of playing on half the data.
TEST_F(TableLoadFailure, SimulatorExitsWithTheMessage) {
  SpoilTable("Order", "[{\"ID\": \"订单0\",]");
  std::filesystem::path err = temp_.Path() / "err.txt";
  std::string command = std::string(OXBEAM_SIM_BINARY) + " --assets " +
                        (temp_.Path() / "assets").string() + " --data-dir " +
                        (temp_.Path() / "save").string() + " --script /dev/null 2> " + err.string();
  int status = std::system(command.c_str());
  EXPECT_NE(status, 0);
  std::ifstream in(err);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("配置表加载失败 JsonData/Order.json: "), std::string::npos) << text;
  EXPECT_NE(text.find("line 1, column 19"), std::string::npos) << text;
}

}  // namespace
}  // namespace Oxbeam
