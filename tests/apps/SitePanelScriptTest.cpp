// The script commands reach every widget of the site panels: list rows that share a name are
// told apart by their place, rows below a list's edge are scrolled to, and a scripted player
// plays a site's upgrade loop from the tap to the next level.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "construction/SitePanelFixture.h"
#include "engine/ui/ScrollRect.h"

namespace Oxbeam {
namespace {

class SitePanelScript : public testing::SitePanelFixture {
 protected:
  keel::Json Do(const std::string& line) {
    std::optional<keel::Json> answer = script_->Execute(line);
    EXPECT_TRUE(answer && (*answer)["ok"].get<bool>()) << line << ": " << answer->dump();
    return answer ? *answer : keel::Json{};
  }
  bool Lists(const keel::Json& ui, const std::string& name) {
    for (const keel::Json& w : ui["widgets"])
      if (w["name"] == name) return true;
    return false;
  }
  void SetUp() override {
    SitePanelFixture::SetUp();
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
  }
  void TearDown() override {
    script_.reset();
    SitePanelFixture::TearDown();
  }
  std::unique_ptr<ScriptEngine> script_;
};

TEST_F(SitePanelScript, AScriptedPlayerBuysTheLevelsItemsAndUpgradesTheSite) {
  Do("store set Money double 2000");
  Do("tap 木材分拣");
  Do("run 2");
  const std::string rows = "Bg/UpgradeBg/List/Content/";
  for (int row = 0; row < 2; ++row) {
    std::string buy = rows + "UpgradeItemBg[" + std::to_string(row) + "]/Button_buy";
    for (int guard = 0; guard < 20 && Lists(Do("ui BuildingUpgradeUI"), buy); ++guard)
      Do("click BuildingUpgradeUI/" + buy);
  }
  keel::Json ui = Do("ui BuildingUpgradeUI");
  EXPECT_TRUE(Lists(ui, "Bg/UpgradeBg/List/Content/UpgradeItemBg[1]/Finish"));
  Do("click BuildingUpgradeUI/Bg/UpgradeBg/UpgradeBox/Button_upgradeB");
  Do("run 45");
  EXPECT_EQ(Do("store get 木材分拣lv int")["value"], 2);
  EXPECT_TRUE(
      Lists(Do("ui BuildingUpgradeUI"), "Bg/UpgradeBg/List/Content/UpgradeItemBg[0]/Button_buy"));
}

TEST_F(SitePanelScript, RowsAreToldApartByPlaceAndScrolledIntoView) {
  Do("click UImain/Research/Button_Study");
  Do("run 1");
  keel::Json ui = Do("ui StudyUI");
  const std::string upper = "Bg/List/Content/UnlockedList/";
  EXPECT_TRUE(Lists(ui, upper + "UnlockedItem[0]/Name"));
  EXPECT_TRUE(Lists(ui, upper + "UnlockedItem[5]/Name"));
  EXPECT_EQ(TextOf("StudyUI/" + upper + "UnlockedItem[5]/Name"), "Vault");
  EXPECT_EQ(Widget("StudyUI/" + upper + "UnlockedItem[6]"), nullptr);
  EXPECT_EQ(Widget("StudyUI/" + upper + "UnlockedItem[x]"), nullptr);
  // The vault's row lies below the list's edge: the click drags the list to it first.
  auto* list = Widget("StudyUI/Bg/List")->GetComponent<keel::ScrollRect>();
  ASSERT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1);
  Do("click StudyUI/" + upper + "UnlockedItem[5]/Button_study");
  EXPECT_LT(list->VerticalNormalizedPosition(), 1);
  Do("run 1");
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Header/Title"), "Vault");
}

}  // namespace
}  // namespace Oxbeam
