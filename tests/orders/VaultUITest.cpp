// The vault panel and the vault's watcher: the money limits of this level and the next, the
// upgrade at the vault's own price, research first, the top level, early finishes.
#include <gtest/gtest.h>

#include "construction/BuildBusy.h"
#include "construction/SitePanelFixture.h"
#include "construction/UpgradeRules.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "orders/VaultUI.h"

namespace Oxbeam {
namespace {

// These tests put the vault's level, the wallet and the research into a known state, open the
// panel, and click its widgets by path. What follows is checked both in the panel's texts and in
// the game's data. An upgrade takes its price at the click, occupies the building slot while it
// runs, and raises the level and the money limit when its time is up or diamonds end it early.
// Levels count from 1 but the tables from 0, so Capacity[2] belongs to level 3, while WaitTime[1]
// is the wait from level 1 to 2.
constexpr const char* kList = "VaultUI/Bg/List/";

class VaultPanel : public testing::SitePanelFixture {
 protected:
  BuildingTData& Vault() { return Site(Sites::Vault); }
  // Needs the widget and its parents to be active. A path that does not exist also counts as not
  // shown, so a misspelt one would satisfy EXPECT_FALSE.
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  VaultUI* Open() { return OpenFor<VaultUI>(Sites::Vault); }
};

TEST_F(VaultPanel, AnUpgradeAtTheVaultsOwnPriceRaisesTheMoneyLimit) {
  // Were the factor applied, the price would be 80; the label and the emptied wallet below both
  // show the full 160.
  Vault().SetCostDown(0.5f);  // no research lowers the vault's price
  SetWallet(160, 0);
  Open();
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/Now/Lv"), "Ⅰ");
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/Now/Limit/Num"), "10K");
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/NextBox/Limit/Num"), "15K");
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/NextBox/LvNext"), "Ⅱ");
  EXPECT_EQ(TextOf(std::string(kList) + "Button_upgrade/Price/Num"), "160");
  ASSERT_TRUE(Click(std::string(kList) + "Button_upgrade"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  EXPECT_TRUE(Vault().Upgradeing());
  // buildingNum drops to 0 while the vault is being upgraded and is back at 1 once it ends.
  EXPECT_TRUE(Data().buildingNum() == 0 && Data().buildingID() == Sites::Vault);
  EXPECT_TRUE(Shown(std::string(kList) + "WaitBox"));
  // The extra half second carries the game past the end of the wait, so the finish has been
  // handled before the checks.
  Run(Vault().WaitTime[1] + 0.5);
  EXPECT_EQ(Vault().CurrentLv(), 2);
  EXPECT_DOUBLE_EQ(Data().MoneyLimit(), 15000);
  EXPECT_EQ(Data().buildingNum(), 1);
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/Now/Limit/Num"), "15K");
}

TEST_F(VaultPanel, TooLittleMoneyShowsTheGreyButtonWhichOnlyTells) {
  // One short of the price of 160, the closest amount that must still be refused.
  SetWallet(159, 0);
  Open();
  EXPECT_FALSE(Shown(std::string(kList) + "Button_upgrade"));
  EXPECT_EQ(TextOf(std::string(kList) + "Button_hui/Price/Num"), "160");
  ASSERT_TRUE(Click(std::string(kList) + "Button_hui"));
  EXPECT_EQ(Tip(), "Not enough money");
  EXPECT_FALSE(IsOpen("GetMoneyUI"));
  EXPECT_FALSE(Vault().Upgradeing());
  // Money that arrives while the panel is open brings the normal button.
  SetWallet(160, 0);
  // This event makes the open panel choose between the two buttons again, without being reopened.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_TRUE(Shown(std::string(kList) + "Button_upgrade"));
}

TEST_F(VaultPanel, AMissingResearchMovesTheListDownAndLeadsToIt) {
  Vault().SetCurrentLv(2);
  SetWallet(5000, 0);
  Open();
  EXPECT_EQ(TextOf("VaultUI/Bg/ResearchBox/Tip"), "Research required: Vault I");
  keel::Vec3 at = Widget("VaultUI/Bg/List")->GetTransform().LocalPosition();
  // 36 units below the list's usual -248, while the research line is shown.
  EXPECT_FLOAT_EQ(at.y, -284);
  // Missing research comes before the question of money: neither the normal nor the grey button
  // appears.
  EXPECT_FALSE(Shown(std::string(kList) + "Button_upgrade"));
  EXPECT_FALSE(Shown(std::string(kList) + "Button_hui"));
  ASSERT_TRUE(Click(std::string(kList) + "Button_unloclk"));
  EXPECT_FALSE(IsOpen("VaultUI"));
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Info/Title"), "Vault I");
  // Done: the list is back at its place and the upgrade is offered.
  Research("金库Ⅰ").SetStudyed(true);
  // The click led away to the study panel, so everything is closed and the vault panel opened
  // afresh with the research done.
  GameEntry::UI()->CloseAllPopUI();
  Open();
  EXPECT_FLOAT_EQ(Widget("VaultUI/Bg/List")->GetTransform().LocalPosition().y, -248);
  EXPECT_TRUE(Shown(std::string(kList) + "Button_upgrade"));
}

TEST_F(VaultPanel, TheTopLevelShowsOnlyItsLimitAndTheFinishedMark) {
  // No level follows this one, so the panel has no next limit or price to show.
  Vault().SetCurrentLv(Vault().MaxLv());
  Open();
  EXPECT_TRUE(Shown("VaultUI/Bg/MaxText"));
  EXPECT_TRUE(Shown("VaultUI/Bg/Finished"));
  EXPECT_TRUE(Shown("VaultUI/Bg/Des2"));
  EXPECT_FALSE(Shown("VaultUI/Bg/LvBox/NextBox"));
  EXPECT_FALSE(Shown("VaultUI/Bg/Des1"));
  for (const char* b : {"Button_upgrade", "Button_hui", "Button_finish", "Button_unloclk"})
    EXPECT_FALSE(Shown(std::string(kList) + b)) << b;
  EXPECT_EQ(TextOf("VaultUI/Bg/LvBox/Now/Limit/Num"), "860K");
}

// Both early finishes end the upgrade through the vault's own end: the limit of the level
// reached, once.
TEST_F(VaultPanel, EarlyFinishesSetTheLimitOfTheLevelReached) {
  StartUpgrade(Sites::Vault, 0);
  // Two diamonds pay for the two early finishes, one apiece: 2, then 1, then 0.
  SetWallet(0, 2);
  Listen({EventID::BuildingUpFinish});
  Open();
  ASSERT_TRUE(Click(std::string(kList) + "Button_finish"));
  EXPECT_EQ(Vault().CurrentLv(), 2);
  EXPECT_DOUBLE_EQ(Data().MoneyLimit(), 15000);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 1);
  EXPECT_EQ(sent[EventID::BuildingUpFinish], 1);
  // Nothing is being upgraded any more, so a second finish is refused; otherwise the vault would
  // gain another level for one upgrade.
  EXPECT_EQ(UpgradeRules::FinishEarly(Sites::Vault), UpgradeRules::Finish::Refused);
  EXPECT_EQ(Vault().CurrentLv(), 2);

  // Going from level 2 to 3 calls for this research, so it is marked done before the next upgrade
  // starts.
  Research("金库Ⅰ").SetStudyed(true);
  StartUpgrade(Sites::Vault, 0);
  OpenPanel<BuildBusy>();
  Run(1);
  ASSERT_TRUE(Click("BuildBusy/Bg/Button_Finish"));
  EXPECT_EQ(Vault().CurrentLv(), 3);
  EXPECT_DOUBLE_EQ(Data().MoneyLimit(), Vault().Capacity[2]);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 0);
}

TEST_F(VaultPanel, AnUpgradeOverWhileTheGameWasClosedEndsAtTheFirstFrame) {
  StartUpgrade(Sites::Vault, 0);
  // The wait is read while the first session still runs, since Quit() ends it.
  double wait = Vault().WaitTime[1];
  Quit();
  // Only the clock moves while the game is closed; no frame runs, so the upgrade must be settled
  // from the time passed.
  clock_.Advance(wait + 1);
  Launch();
  // The site is looked up again after the relaunch, and the loading panel has not been passed yet.
  EXPECT_EQ(Site(Sites::Vault).CurrentLv(), 2);
  EXPECT_DOUBLE_EQ(Data().MoneyLimit(), 15000);
}

}  // namespace
}  // namespace Oxbeam
