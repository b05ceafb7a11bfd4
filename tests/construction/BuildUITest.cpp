// The construction panel and the busy panel: starting a construction, its early finish with
// both unlock cascades, sites that come only with a chain, research first, the shared slot.
#include <gtest/gtest.h>

#include "construction/BuildBusy.h"
#include "construction/BuildUI.h"
#include "construction/SitePanelFixture.h"
#include "construction/UpgradeRules.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/BoxCollider.h"
#include "engine/Scene.h"

namespace Oxbeam {
namespace {

class BuildPanel : public testing::SitePanelFixture {
 protected:
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  bool TapArea(const char* site) {
    auto* box = Engine().GetScene().FindIncludingInactive(site)->GetComponent<keel::BoxCollider>();
    return box && box->Enabled();
  }
};

// The game's first construction: a player who restarts mid-construction and finishes it with
// diamonds gets the whole wood chain, exactly as when the time runs out.
TEST_F(BuildPanel, TheFirstConstructionFinishedEarlyBringsTheWholeWoodChain) {
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(0);
  BuildingTData& area = Site(Sites::WoodCollect);
  SetWallet(area.UpFee(), 5);
  OpenFor<BuildUI>(Sites::WoodCollect);
  EXPECT_EQ(TextOf("BuildUI/Bg/Button_unlock/Price/Num"), "100");
  EXPECT_EQ(TextOf("BuildUI/Bg/TimeBox/Time"), "5s");
  ASSERT_TRUE(Click("BuildUI/Bg/Button_unlock"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  EXPECT_TRUE(area.building());
  EXPECT_TRUE(Data().buildingNum() == 0 && Data().buildingID() == Sites::WoodCollect);
  EXPECT_TRUE(GameEntry::GameData()->GetBool(BuildUI::kFirstBuildFlag, false));
  EXPECT_FALSE(IsOpen("BuildUI")) << "the first construction closes the panel";

  Quit();  // the player leaves and comes back before the time is up
  Launch();
  PassLoading();
  BuildingTData& again = Site(Sites::WoodCollect);
  StartConstruction(Sites::WoodCollect, 0);
  Listen({EventID::BuildFinish, EventID::RefreshStudyUI});
  OpenFor<BuildUI>(Sites::WoodCollect);
  ASSERT_TRUE(Shown("BuildUI/Bg/Button_Diamond"));
  EXPECT_EQ(TextOf("BuildUI/Bg/Button_Diamond/Price/Num"), "1");
  ASSERT_TRUE(Click("BuildUI/Bg/Button_Diamond"));
  for (const char* id : Sites::WoodChain) EXPECT_EQ(Site(id).CurrentLv(), 1) << id;
  EXPECT_FALSE(again.building());
  EXPECT_TRUE(again.buildFinish());
  EXPECT_EQ(Data().buildingNum(), 1);
  EXPECT_DOUBLE_EQ(Data().Diamond(), 4);
  EXPECT_EQ(sent[EventID::BuildFinish], 1);
  EXPECT_EQ(sent[EventID::RefreshStudyUI], 1);
  EXPECT_FALSE(IsOpen("BuildUI"));
  EXPECT_TRUE(
      Engine().GetScene().FindIncludingInactive(Sites::WoodLine2)->GetChild(0)->ActiveSelf())
      << "the second line's construction sign";
}

TEST_F(BuildPanel, ALaterConstructionKeepsThePanelOpenUntilItsTimeIsUp) {
  GameEntry::GameData()->SetBool(BuildUI::kFirstBuildFlag, true);
  Research("木材流水线2").SetStudyed(true);
  BuildingTData& line = Site(Sites::WoodLine2);
  SetWallet(line.UpFee(), 0);
  OpenFor<BuildUI>(Sites::WoodLine2);
  ASSERT_TRUE(Click("BuildUI/Bg/Button_unlock"));
  EXPECT_DOUBLE_EQ(Data().Money(), 0);
  ASSERT_TRUE(IsOpen("BuildUI"));
  EXPECT_TRUE(Shown("BuildUI/Bg/Button_Diamond"));
  EXPECT_FALSE(Shown("BuildUI/Bg/Button_unlock"));
  Run(20);
  EXPECT_NEAR(FillOf("BuildUI/Bg/Progress/Fill"), 20.0 / line.WaitTime[0], 0.02);
  EXPECT_EQ(TextOf("BuildUI/Bg/TimeBox/Time"), "29s");
  Run(line.WaitTime[0] - 20 + 0.5);
  EXPECT_EQ(line.CurrentLv(), 1);
  EXPECT_FALSE(IsOpen("BuildUI")) << "the watcher's BuildFinish closes the panel";
}

TEST_F(BuildPanel, TheSteelAreaFinishedEarlyRaisesTheSteelChain) {
  StartConstruction(Sites::IronCollect, 0);
  SetWallet(0, 1);
  int stage = Data().BuildLV();
  OpenFor<BuildUI>(Sites::IronCollect);
  ASSERT_TRUE(Click("BuildUI/Bg/Button_Diamond"));
  for (const char* id :
       {Sites::IronCollect, Sites::IronSort, Sites::IronLine1, Sites::IronTransport})
    EXPECT_EQ(Site(id).CurrentLv(), 1) << id;
  EXPECT_EQ(Data().BuildLV(), stage + 1);
  Frames(1);
  for (const char* id : {Sites::IronSort, Sites::IronLine1, Sites::IronTransport, Sites::IronLine2})
    EXPECT_TRUE(TapArea(id)) << id;
  EXPECT_DOUBLE_EQ(Data().Diamond(), 0);
}

// The sorting, first lines, cranes and dock come with their chain: no construction of theirs is
// offered, and none starts (the fee would be taken for a site left at level 0).
TEST_F(BuildPanel, SitesThatComeWithAChainOfferNoConstruction) {
  SetWallet(5000, 0);
  OpenFor<BuildUI>(Sites::IronSort);
  EXPECT_FALSE(Shown("BuildUI/Bg/Button_unlock"));
  EXPECT_FALSE(Shown("BuildUI/Bg/Button_red"));
  EXPECT_EQ(TextOf("BuildUI/Bg/ResearchBox/Tip"), "Comes with the Ore Mine");
  EXPECT_FALSE(BuildUI::StartBuilding(Sites::IronSort));
  EXPECT_DOUBLE_EQ(Data().Money(), 5000);
  EXPECT_FALSE(Site(Sites::IronSort).building());
  EXPECT_EQ(Data().buildingNum(), 1);
}

TEST_F(BuildPanel, AMissingResearchLeadsToIt) {
  OpenFor<BuildUI>(Sites::WoodLine2);
  EXPECT_FALSE(Shown("BuildUI/Bg/Button_unlock"));
  EXPECT_EQ(TextOf("BuildUI/Bg/ResearchBox/Tip"), "Research required: Second Sawmill Line");
  ASSERT_TRUE(Click("BuildUI/Bg/Button_red"));
  EXPECT_FALSE(IsOpen("BuildUI"));
  EXPECT_TRUE(IsOpen("StudyUI"));
  EXPECT_EQ(TextOf("StudyItemUI/Bg/Info/Title"), "Sawmill Line 2");
  EXPECT_TRUE(Shown("StudyItemUI/Bg/Info/Button_moveto")) << "its own prerequisite comes first";
  EXPECT_TRUE(BuildingManage::Instance()->hitname.empty());
  EXPECT_FALSE(BuildingManage::Instance()->isopen);
}

// With the slot taken by a level upgrade, building opens the busy panel, which shows and
// finishes that upgrade, not the construction.
TEST_F(BuildPanel, TheBusyPanelShowsAndFinishesTheJobThatHoldsTheSlot) {
  Research("木材流水线2").SetStudyed(true);
  for (ShipbuildItemData* item : ItemsOf(Sites::WoodSort, 1)) item->SetCurrentLv(item->maxlv());
  StartUpgrade(Sites::WoodSort, 0);
  SetWallet(5000, 1);
  OpenFor<BuildUI>(Sites::WoodLine2);
  ASSERT_TRUE(Click("BuildUI/Bg/Button_unlock"));
  ASSERT_TRUE(IsOpen("BuildBusy"));
  Run(1);
  EXPECT_EQ(TextOf("BuildBusy/Bg/Name"), "Log Sorter");
  EXPECT_EQ(TextOf("BuildBusy/Bg/State"), "Upgrading");
  EXPECT_EQ(TextOf("BuildBusy/Bg/TimeBox/Time"),
            Util::Time2String(Site(Sites::WoodSort).RemainUpgradeTime()));
  EXPECT_EQ(TextOf("BuildBusy/Bg/Button_Finish/Price/Num"), "1");
  ASSERT_TRUE(Click("BuildBusy/Bg/Button_Finish"));
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_EQ(Site(Sites::WoodLine2).CurrentLv(), 0);
  EXPECT_FALSE(Site(Sites::WoodLine2).building());
  EXPECT_DOUBLE_EQ(Data().Money(), 5000);
  EXPECT_FALSE(IsOpen("BuildBusy"));
  // The slot is free now: the same button builds.
  ASSERT_TRUE(Click("BuildUI/Bg/Button_unlock"));
  EXPECT_TRUE(Site(Sites::WoodLine2).building());
}

TEST_F(BuildPanel, TheBusyPanelClosesItselfWhenTheJobIsOver) {
  StartConstruction(Sites::WoodLine2, Site(Sites::WoodLine2).WaitTime[0] - 3);
  Research("木材流水线2").SetStudyed(true);
  OpenPanel<BuildBusy>();
  Run(1);
  ASSERT_TRUE(IsOpen("BuildBusy"));
  Run(3);
  EXPECT_FALSE(IsOpen("BuildBusy"));
  EXPECT_EQ(Site(Sites::WoodLine2).CurrentLv(), 1);
  // A slot a damaged save leaves held by no job is freed rather than blocking building.
  Data().SetbuildingNum(0);
  Data().SetbuildingID(Sites::WoodSort);
  EXPECT_TRUE(UpgradeRules::SlotFree());
  EXPECT_EQ(Data().buildingNum(), 1);
}

}  // namespace
}  // namespace Oxbeam
