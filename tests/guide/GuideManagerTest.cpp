// Whether the guide starts, and a new game that goes on without a guide script: the main screen
// opens and every site's tap area is unlocked.
#include <filesystem>
#include <fstream>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "engine/BoxCollider.h"
#include "guide/GuideManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class SomePopUp : public UIBase {
 public:
  static constexpr const char* Name = "LvUI";
};

class Guide : public testing::GameFixture {
 protected:
  bool TapAreasUnlocked() {
    return GameEntry::GameData()->GetBool(UserData::AllTapAreasUnlocked, false);
  }
  int GuideErrors() {
    int n = 0;
    for (const keel::LogLine& line : keel::Log::Lines())
      n += line.level == keel::LogLevel::Error && line.text.find("guide 新手引导") == 0;
    return n;
  }
};

TEST_F(Guide, NewGameWithoutScriptOpensTheMainScreenAndUnlocksTapAreas) {
  Launch();
  EXPECT_FALSE(TapAreasUnlocked());
  PassLoading();
  Frames(2);
  ASSERT_NE(Panel("UImain"), nullptr);
  EXPECT_EQ(Panel("UImain")->Level(), UILevel::Common);
  EXPECT_TRUE(TapAreasUnlocked());
  EXPECT_TRUE(GameEntry::Guide()->IsGuideClear(GuideID::新手引导));
  EXPECT_FALSE(GameEntry::Guide()->IsInGuide);
  EXPECT_EQ(GuideErrors(), 1);
  for (const char* site : {"木材采集区", "木材分拣", "木材流水线1", "木材流水线2", "木材龙门架",
                           "船坞", "钢铁采集区"}) {
    keel::GameObject* object = Engine().GetScene().FindIncludingInactive(site);
    ASSERT_NE(object, nullptr) << site;
    const keel::Component* box = object->GetComponent<keel::BoxCollider>();
    ASSERT_NE(box, nullptr) << site;
    EXPECT_TRUE(box->Enabled()) << site;
  }
  // The next launch is a returning player's: the loading panel opens the main screen itself.
  Quit();
  keel::Log::Clear();
  Launch();
  PassLoading();
  Frames(2);
  EXPECT_NE(Panel("UImain"), nullptr);
  EXPECT_EQ(GuideErrors(), 0);
}

TEST_F(Guide, WaitsUntilNoPopUpIsOpen) {
  Launch();
  ASSERT_NE(OpenPanel<SomePopUp>(), nullptr);
  PassLoading();
  Frames(5);
  EXPECT_TRUE(GameEntry::Guide()->IsInGuide);
  EXPECT_EQ(Panel("UImain"), nullptr);
  GameEntry::UI()->CloseUI<SomePopUp>();
  Frames(2);
  EXPECT_NE(Panel("UImain"), nullptr);
}

TEST_F(Guide, CompletedGuideNeverStartsAgain) {
  Launch();
  GameEntry::GameData()->SetInt("GuideID新手引导", 1);
  Quit();
  Launch();
  PassLoading();
  Frames(5);
  EXPECT_TRUE(GameEntry::GM()->isBeginGame);
  EXPECT_FALSE(GameEntry::Guide()->IsInGuide);
  EXPECT_TRUE(GameEntry::Guide()->dicGuides.empty());
  EXPECT_EQ(GuideErrors(), 0);
}

TEST_F(Guide, BrokenScriptIsLikeAMissingOne) {
  std::filesystem::path assets = temp_.Path() / "assets";
  std::filesystem::copy(OXBEAM_DEFAULT_ASSETS, assets, std::filesystem::copy_options::recursive);
  std::filesystem::create_directories(assets / "Guides");
  std::ofstream(assets / "Guides" / "新手引导.json") << "{\"root\": ";
  session_ = std::make_unique<GameSession>(SessionOptions{assets, temp_.Path() / "save", 7}, clock_,
                                           device_);
  Launch();
  PassLoading();
  Frames(2);
  EXPECT_NE(Panel("UImain"), nullptr);
  EXPECT_TRUE(TapAreasUnlocked());
  EXPECT_EQ(GuideErrors(), 1);
}

}  // namespace
}  // namespace Oxbeam
