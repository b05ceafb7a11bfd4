// Store encodings of the game's value types.
#include <map>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/Serialization.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Checks the stored form of values written through GameDataManager and what the typed getters give
// back. The fixture launches a whole game first and only then takes the manager from GameEntry, so
// its tests work on a live store. A setter turns a value into an integer or text entry, and the
// matching getter turns it back or gives the caller's default. Number formatting and the container
// types are checked without a game.
class Encodings : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    data_ = GameEntry::GameData();
  }
  GameDataManager* data_ = nullptr;
};

// Fifteen digits are counted across the whole number: 123456789012.345678 has twelve before the
// point, which leaves three after it, hence .346. Large and tiny values switch to an exponent of
// at least two digits: 1.5e-5 does, 0.0001 does not yet.
TEST(DoubleText, GeneralFormWithFifteenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{137.0, "137"},
               {0.1, "0.1"},
               {-2.5, "-2.5"},
               {1.0 / 3.0, "0.333333333333333"},
               {123456789012.345678, "123456789012.346"},
               {1e20, "1E+20"},
               {1.5e-5, "1.5E-05"},
               {0.0001, "0.0001"},
               {46027.375, "46027.375"}};
  for (const Case& c : cases) EXPECT_EQ(GameDataManager::FormatDouble(c.value), c.text) << c.value;
}

TEST_F(Encodings, BoolsAreOneOrZeroAndOnlyOneIsTrue) {
  data_->SetBool("flag", true);
  EXPECT_EQ(Engine().GetStore().GetInt("flag", -1), 1);
  data_->SetInt("two", 2);
  // The key exists, so the default true is not consulted, and a stored 2 is not 1.
  EXPECT_FALSE(data_->GetBool("two", true));
  EXPECT_TRUE(data_->GetBool("absent", true));
  EXPECT_FALSE(data_->GetBool("absent", false));
  EXPECT_FALSE(data_->HasKey("absent"));
}

TEST_F(Encodings, DoublesTravelAsText) {
  data_->SetDouble("Money", 137.0);
  EXPECT_EQ(Engine().GetStore().GetString("Money", ""), "137");
  EXPECT_EQ(data_->GetDouble("Money", 0), 137);
  // Even a default goes through the text form: digits past the fifteenth are gone.
  EXPECT_EQ(data_->GetDouble("absent", 0.1 + 0.2), 0.3);
  // Nine digits before the point leave six after it, so .123456789 is rounded to .123457.
  data_->SetDouble("big", 123456789.123456789);
  EXPECT_EQ(data_->GetDouble("big", 0), 123456789.123457);
}

TEST_F(Encodings, ANonNumberInADoubleKeyReadsAsTheDefaultWithAnError) {
  data_->SetString("Money", "lots");
  EXPECT_EQ(data_->GetDouble("Money", 137), 137);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "数据不是数字:Money=lots,使用默认值137"));
}

struct Pair {
  int a = 1;
  std::string b = "x";
};
KEEL_JSON_FIELDS(Pair, a, b)

TEST_F(Encodings, ObjectsAreJsonAndEmptyTextGivesTheDefault) {
  data_->SetObject("pair", Pair{5, "y"});
  Pair back = data_->GetObject("pair", Pair{});
  EXPECT_EQ(back.a, 5);
  EXPECT_EQ(back.b, "y");
  data_->SetString("empty", "");
  // The key is present here, but its empty text is treated like an absent object.
  EXPECT_EQ(data_->GetObject("empty", Pair{9, "d"}).a, 9);
  data_->SetString("partial", R"({"b": "only"})");
  EXPECT_EQ(data_->GetObject("partial", Pair{}).a, 1);  // a missing field keeps its default
  data_->SetString("broken", "{");
  // Text that cannot be parsed gives the whole default object, whereas a partial one is filled in
  // field by field.
  EXPECT_EQ(data_->GetObject("broken", Pair{3, "z"}).a, 3);
}

TEST_F(Encodings, DeletingAnAbsentKeyLogsAndDeleteAllResetsEverything) {
  data_->DeleteKey("nothing");
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error, "不存在数据:nothing,删除失败"));
  data_->SetDouble("Money", 5000);
  data_->DeleteKey("Money");
  EXPECT_FALSE(data_->HasKey("Money"));
  data_->SetDouble("Money", 5000);
  data_->DeleteAll();
  EXPECT_EQ(data_->GetDouble("Money", 137), 137);
}

TEST(SerializationContainers, ListAndDictionaryRoundTrip) {
  Serialization<int> list({3, 1, 2});
  keel::Json j = list;
  EXPECT_EQ(j.dump(), R"({"Data":[3,1,2]})");
  EXPECT_EQ(j.get<Serialization<int>>().ToList(), (std::vector<int>{3, 1, 2}));
  Serialization<std::string, int> dict(std::map<std::string, int>{{"a", 1}, {"b", 2}});
  keel::Json d = dict;
  EXPECT_EQ(d.dump(), R"({"keys":["a","b"],"values":[1,2]})");
  // Three keys meet two values: pairing stops at the shorter list, so "c" is dropped.
  auto uneven = keel::Json::parse(R"({"keys":["a","b","c"],"values":[1,2]})");
  using Dict = Serialization<std::string, int>;
  EXPECT_EQ(uneven.get<Dict>().ToDictionary().size(), 2u);
}

}  // namespace
}  // namespace Oxbeam
