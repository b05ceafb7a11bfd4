// The site watcher on the real scene: the two unlock cascades, jobs whose time ran out while
// the game was closed, the upgrade end, the can-upgrade marker and the looks.
#include <gtest/gtest.h>

#include <map>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/Scene.h"
#include "engine/ui/Text.h"
#include "factory/BuildingBase.h"
#include "factory/SiteNames.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Writes construction and upgrade states straight into the site records, lets the real scene run a
// frame, and checks what the site components made of them: levels, markers, tap areas, events and
// the free building slot. A job is started by its flag plus a begin time set back from the
// fixture's clock, so a test picks whether it is already due. Listen needs a launched session and
// must come before the frame whose events are counted. The counts live in the fixture, and
// TearDown removes the handlers that write to them.
class SiteWatcher : public testing::GameFixture {
 protected:
  BuildingTData& Site(const char* id) { return *GameEntry::Data()->GetBuildingTData(id); }
  // The reference points into the current scene, so fetch it again after a Quit and Launch. The
  // lookup includes inactive objects, and a wrong id dereferences null.
  BuildingBase& Component(const char* id) {
    return *Engine().GetScene().FindIncludingInactive(id)->GetComponent<BuildingBase>();
  }
  // A construction (or level upgrade) started 'ago' seconds before now, with the slot taken.
  void StartConstruction(const char* id, double ago) {
    Site(id).Setbuilding(true);
    // The clock counts in days, so seconds are divided by 86400: an ago of 43200 puts the start
    // half a day back. With an ago of 0 the full time is still to run.
    Site(id).SetBeginBuildTime(clock_.Now() - ago / 86400.0);
    // This number counts free slots: 0 means taken, and the tests expect 1 once the job has ended.
    GameEntry::Data()->SetbuildingNum(0);
  }
  void StartUpgrade(const char* id, double ago) {
    Site(id).SetUpgradeing(true);
    Site(id).SetBeginUpGradeTime(clock_.Now() - ago / 86400.0);
    GameEntry::Data()->SetbuildingNum(0);
  }
  // Counts the sends of a few events, and the sites PlayUpTx named.
  void Listen() {
    for (EventID id : {EventID::BuildFinish, EventID::BeginIron, EventID::BuildingUpFinish,
                       EventID::RefreshTask, EventID::PlayUpTx})
      GameEntry::Event()->Register(id, this, [this, id](int, const EventParams& p) {
        ++sent[id];
        // Reading a site that was never named also gives 0, because the map creates the missing
        // entry; the checks for no effect rely on that.
        if (id == EventID::PlayUpTx) ++upTx[ParamText(p, 0)];
      });
  }
  // The handlers capture this fixture, so they are removed while the event manager still exists,
  // before the base class tears the session down. The ids must match those in Listen.
  void TearDown() override {
    if (session_->Running() && GameEntry::Event())
      for (EventID id : {EventID::BuildFinish, EventID::BeginIron, EventID::BuildingUpFinish,
                         EventID::RefreshTask, EventID::PlayUpTx})
        GameEntry::Event()->UnRegister(id, this);
    GameFixture::TearDown();
  }
  std::map<EventID, int> sent;
  std::map<std::string, int> upTx;
};

TEST_F(SiteWatcher, FirstConstructionBringsTheWoodChainToLevelOne) {
  newPlayer_ = true;
  Launch();
  Listen();
  // One second more than the building time makes the job due at once, so a single frame ends it.
  // Only this site is started; the others in the chain must get their level from the cascade.
  StartConstruction(Sites::WoodCollect, Site(Sites::WoodCollect).UpTime() + 1);
  Frames(1);
  for (const char* id : Sites::WoodChain) {
    EXPECT_EQ(Site(id).CurrentLv(), 1) << id;
    EXPECT_EQ(upTx[id], 1) << id;
  }
  EXPECT_EQ(Site(Sites::WoodLine2).CurrentLv(), 0);
  EXPECT_TRUE(Component(Sites::WoodLine2).lv0->ActiveSelf()) << "its construction sign shows";
  EXPECT_FALSE(Site(Sites::WoodCollect).building());
  EXPECT_TRUE(Site(Sites::WoodCollect).buildFinish());
  EXPECT_EQ(GameEntry::Data()->buildingNum(), 1) << "the slot is free";
  EXPECT_EQ(sent[EventID::BuildFinish], 1);
  // Built looks from the next frame on; no tap areas before the tutorial has unlocked them.
  Frames(1);
  EXPECT_TRUE(Component(Sites::WoodLine1).lv1->ActiveSelf());
  EXPECT_FALSE(Component(Sites::WoodLine1).lv0->ActiveSelf());
  EXPECT_FALSE(Component(Sites::WoodCollect).TapAreaEnabled());
  EXPECT_NE(TipsManager::Instance()->txtMsg->PlainText(), UtilExtension::AsLocalization("完成任务"))
      << "the task tip waits for the end of the tutorial";
}

TEST_F(SiteWatcher, SteelAreaConstructionRunsTheSteelChainAndStartsItsCrew) {
  Launch();
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  // With the wood chain already at level 1, its cascade has nothing left to raise, which the zero
  // count for the wood collection area checks below.
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
  int stage = GameEntry::Data()->BuildLV();
  Listen();
  StartConstruction(Sites::IronCollect, Site(Sites::IronCollect).UpTime() + 1);
  Frames(1);
  EXPECT_EQ(GameEntry::Data()->BuildLV(), stage + 1);
  for (const char* id :
       {Sites::IronCollect, Sites::IronSort, Sites::IronLine1, Sites::IronTransport}) {
    EXPECT_EQ(Site(id).CurrentLv(), 1) << id;
    EXPECT_TRUE(Component(id).TapAreaEnabled()) << id;
  }
  EXPECT_EQ(upTx[Sites::IronCollect], 2) << "the steel area hears its own level-up twice";
  EXPECT_EQ(upTx[Sites::IronSort], 1);
  EXPECT_EQ(upTx[Sites::WoodCollect], 0) << "the wood chain was built already";
  EXPECT_EQ(Site(Sites::IronLine2).CurrentLv(), 0);
  EXPECT_TRUE(Component(Sites::IronLine2).TapAreaEnabled());
  EXPECT_TRUE(Component(Sites::IronLine2).lv0->ActiveSelf());
  EXPECT_EQ(sent[EventID::BeginIron], 1);
  EXPECT_EQ(GameEntry::Data()->buildingNum(), 1);
}

// Timers run on while the game is closed: the first frame after the start ends them.
TEST_F(SiteWatcher, JobsWhoseTimeRanOutWhileClosedEndOnTheFirstFrame) {
  Launch();
  for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
  StartConstruction(Sites::WoodLine2, 0);
  StartUpgrade(Sites::WoodSort, 0);
  // Both jobs start now, so the longer time decides the wait: for 60 and 90 seconds the clock
  // moves on by 100, past both ends.
  double longest = std::max(Site(Sites::WoodLine2).UpTime(), Site(Sites::WoodSort).UpTime());
  // These two start from values other than their reset state, so the checks after the restart
  // prove that the upgrade's end clears them.
  Site(Sites::WoodSort).SetUpgradCan(true);
  Site(Sites::WoodSort).SetGetrewardNum(2);
  Frames(1);
  ASSERT_TRUE(Site(Sites::WoodLine2).building()) << "not yet over";
  Quit();
  clock_.Advance(longest + 10);
  Launch(false);
  Listen();
  Frames(1);
  EXPECT_EQ(Site(Sites::WoodLine2).CurrentLv(), 1);
  EXPECT_FALSE(Site(Sites::WoodLine2).building());
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 2);
  EXPECT_FALSE(Site(Sites::WoodSort).Upgradeing());
  EXPECT_FALSE(Site(Sites::WoodSort).UpgradCan());
  EXPECT_EQ(Site(Sites::WoodSort).GetrewardNum(), 0);
  EXPECT_EQ(sent[EventID::BuildFinish], 1);
  EXPECT_EQ(sent[EventID::BuildingUpFinish], 1);
  EXPECT_EQ(upTx[Sites::WoodSort], 1);
  // Two jobs ended in the same frame, yet the count is 1 and not 2: an end must not add a second
  // slot.
  EXPECT_EQ(GameEntry::Data()->buildingNum(), 1);
}

TEST_F(SiteWatcher, AFinishedTaskShowsItsTipOnceTheTutorialIsOver) {
  Launch();
  // Set before the frame that ends the construction, since the tip is held back while this flag is
  // off.
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  // The first task of stage 1 asks for the wood collection area at level 1.
  StartConstruction(Sites::WoodCollect, Site(Sites::WoodCollect).UpTime() + 1);
  Frames(1);
  EXPECT_EQ(TipsManager::Instance()->txtMsg->PlainText(),
            UtilExtension::AsLocalization("完成任务"));
}

TEST_F(SiteWatcher, EarlyFinishesGoThroughTheSameRoutineOnce) {
  Launch();
  Listen();
  Component(Sites::WoodCollect).FinishBuilding();
  EXPECT_EQ(Site(Sites::WoodCollect).CurrentLv(), 0) << "nothing was being built";
  // No time has passed, so the timer is not due and the end can only come from the direct call
  // below.
  StartConstruction(Sites::WoodCollect, 0);
  Component(Sites::WoodCollect).FinishBuilding();
  Frames(1);
  EXPECT_EQ(Site(Sites::WoodSort).CurrentLv(), 1) << "the cascade ran";
  EXPECT_EQ(sent[EventID::BuildFinish], 1) << "and the watcher did not end it again";
}

TEST_F(SiteWatcher, CanUpgradeMarkerNeedsEveryCondition) {
  Launch();
  DataManager* data = GameEntry::Data();
  BuildingTData& s = Site(Sites::WoodSort);
  keel::GameObject* up = Component(Sites::WoodSort).up;
  ASSERT_NE(up, nullptr);
  // Restores the level, the items flag and the money before each case, so a case only has to
  // change what it tests. Money equal to the fee is the lowest amount that passes; one coin less
  // fails.
  auto ready = [&] {
    s.SetCurrentLv(1);  // level 1 needs no research ("null")
    s.SetUpgradCan(true);
    data->SetMoney(s.UpFee());
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool shown;
  };
  std::vector<Case> cases = {
      {"all met", [] {}, true},
      {"at the maximum level", [&] { s.SetCurrentLv(s.MaxLv()); }, false},
      {"items not complete", [&] { s.SetUpgradCan(false); }, false},
      {"one coin short", [&] { data->SetMoney(s.UpFee() - 1); }, false},
      {"research not done",
       [&] {
         s.SetCurrentLv(2);
         // The fee is read again for level 2, so that missing money cannot be what hides the
         // marker.
         data->SetMoney(s.UpFee());
       },
       false},
      {"a construction runs", [&] { StartConstruction(Sites::WoodSort, 0); }, false},
  };
  for (const Case& c : cases) {
    ready();
    c.change();
    Frames(1);
    EXPECT_EQ(up->ActiveSelf(), c.shown) << c.what;
    // The reset above leaves the construction flag alone, so it is cleared here or the last case
    // would keep the marker hidden.
    s.Setbuilding(false);
  }
  // The research of level 2 done: the marker shows.
  ready();
  s.SetCurrentLv(2);
  data->SetMoney(s.UpFee());
  // The entry is indexed by the current level, and the research id follows the star: "a*b" gives
  // "b". Without a star, find returns npos, adding 1 wraps to 0, and the whole text is used.
  std::string rely = s.Relyon[2];
  data->GetResearchItemData(rely.substr(rely.find('*') + 1))->SetStudyed(true);
  Frames(1);
  EXPECT_TRUE(up->ActiveSelf());
  EXPECT_TRUE(Component(Sites::WoodSort).uping && !Component(Sites::WoodSort).uping->ActiveSelf());
}

}  // namespace
}  // namespace Oxbeam
