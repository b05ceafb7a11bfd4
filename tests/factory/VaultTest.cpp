// The vault's watcher: the upgrade end that sets the money limit (also after the game was
// closed), its can-upgrade marker and its tap area.
#include <gtest/gtest.h>

#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "factory/FactoryFixture.h"
#include "factory/Vault.h"

namespace Oxbeam {
namespace {

class VaultWatch : public testing::FactoryFixture {
 protected:
  void SetUp() override {
    FactoryFixture::SetUp();
    Launch();
  }
  BuildingTData& Record() { return Site(Sites::Vault); }
  Vault& Watcher() { return Component<Vault>(Sites::Vault); }
  void StartUpgrade(double ago) {
    Record().SetUpgradeing(true);
    Record().SetBeginUpGradeTime(clock_.Now() - ago / 86400.0);
    Data().SetbuildingNum(0);
  }
};

TEST_F(VaultWatch, AnUpgradeEndedWhileClosedSetsTheNewLimitOnTheFirstFrame) {
  Record().SetCurrentLv(2);
  StartUpgrade(0);
  double wait = Record().UpTime();
  Frames(1);
  ASSERT_TRUE(Record().Upgradeing());
  EXPECT_TRUE(Watcher().uping->ActiveSelf()) << "the progress marker shows while it runs";
  Quit();
  clock_.Advance(wait + 5);
  Launch(false);
  Frames(1);
  EXPECT_EQ(Record().CurrentLv(), 3);
  EXPECT_FALSE(Record().Upgradeing());
  EXPECT_EQ(Data().buildingNum(), 1) << "the slot is free";
  EXPECT_DOUBLE_EQ(Data().MoneyLimit(), Record().Capacity[2]);
  EXPECT_TRUE(Watcher().upTx->IsPlaying());
  Watcher().FinishUpgrade();
  EXPECT_EQ(Record().CurrentLv(), 3) << "no second end without a running upgrade";
}

TEST_F(VaultWatch, TheCanUpgradeMarkerWaitsForTheFirstPurchase) {
  Record().SetCurrentLv(1);
  Data().SetMoney(Record().UpPrice[0]);
  Frames(1);
  EXPECT_FALSE(Watcher().up->ActiveSelf()) << "whatever the money";
  GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
  Frames(1);
  EXPECT_TRUE(Watcher().up->ActiveSelf());
  Data().SetMoney(Record().UpPrice[0] - 1);
  Frames(1);
  EXPECT_FALSE(Watcher().up->ActiveSelf());
  Record().SetCurrentLv(Record().MaxLv());
  Data().SetMoney(1e9);
  Frames(1);
  EXPECT_FALSE(Watcher().up->ActiveSelf()) << "nothing beyond the last level";
}

// The vault opens to taps only when the tutorial is over, like every other site.
TEST_F(VaultWatch, ItsTapAreaOpensWithTheTutorialsEnd) {
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, false);  // still in the tutorial
  Quit();
  Launch();
  Frames(2);
  EXPECT_FALSE(Watcher().TapAreaEnabled());
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  Frames(1);
  EXPECT_TRUE(Watcher().TapAreaEnabled());
}

}  // namespace
}  // namespace Oxbeam
