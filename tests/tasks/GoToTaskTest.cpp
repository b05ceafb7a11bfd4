// A task's go-to against the player's taps: a tap during the camera's glide opens nothing, each
// site panel shows only a site it can serve, and a go-to that cannot go anywhere disarms itself.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "construction/BuildUI.h"
#include "construction/BuildingUpgradeUI.h"
#include "core/CameraManager.h"
#include "core/GameDataManager.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {

class GoToTask : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    for (const char* id : Sites::WoodChain)
      GameEntry::Data()->GetBuildingTData(id)->SetCurrentLv(1);
    OpenPanel<UImain>(UILevel::Common);
    Frames(1);
  }
  static TaskData Task(int type, const std::string& site) {
    TaskData task;
    task.ID = "task_test";
    task.Type = type;
    task.BuildingID = site;
    task.TargetID = site;
    return task;
  }
  keel::Json Tap(const std::string& site) {
    return ScriptEngine::TapObject(Engine(), site, [this] { Frames(1); });
  }
  // The site panel that is open and the site it shows ("" when none is).
  std::pair<std::string, std::string> OpenSitePanel() {
    if (auto* upgrade = dynamic_cast<BuildingUpgradeUI*>(Panel("BuildingUpgradeUI")))
      return {"BuildingUpgradeUI", upgrade->BuildingName};
    if (auto* build = dynamic_cast<BuildUI*>(Panel("BuildUI")))
      return {"BuildUI", build->BuildingName};
    return {"", ""};
  }
  // The camera where a tap on the site leaves it.
  void LookAt(const std::string& site) {
    keel::GameObject* point = Engine().GetScene().FindIncludingInactive(site)->Find("CameraPos");
    GameEntry::Camera()->GetTransform().SetPosition(point->GetTransform().LocalPosition());
    Frames(1);
  }
  int Level(const char* site) { return GameEntry::Data()->GetBuildingTData(site)->CurrentLv(); }
};

// The go-to for the unbuilt ore mine glides there; a tap on the built timber yard meanwhile is
// ignored, and the ore mine gets its construction panel, never an upgrade at level 0. And the
// mirror: a tap on the unbuilt mine during a go-to to the built yard.
TEST_F(GoToTask, ATapDuringTheGlideOpensNothingAndTheGoToArrives) {
  struct Case {
    int type;
    const char* goTo;
    const char* tapped;
    const char* panel;
  };
  const Case cases[] = {
      {1, Sites::IronCollect, Sites::WoodCollect, "BuildUI"},
      {2, Sites::WoodCollect, Sites::IronCollect, "BuildingUpgradeUI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goTo);
    LookAt(c.tapped);
    GameEntry::Task()->GoToTask(Task(c.type, c.goTo));
    Frames(1);
    ASSERT_TRUE(GameEntry::Camera()->IsMoving());
    keel::Json tap = Tap(c.tapped);
    ASSERT_TRUE(tap.value("ok", false)) << tap;
    Run(4);
    EXPECT_EQ(OpenSitePanel(), std::make_pair(std::string(c.panel), std::string(c.goTo)));
    GameEntry::UI()->CloseAllPopUI();
    Run(1);
  }
  EXPECT_EQ(Level(Sites::IronCollect), 0);
}

// Whoever asks for a site panel, the site gets the one it can serve: construction while it has
// no level, upgrades after.
TEST_F(GoToTask, EachSitePanelShowsOnlyASiteItCanServe) {
  struct Case {
    SitePanel asked;
    const char* site;
    const char* opens;
  };
  const Case cases[] = {
      {SitePanel::Upgrade, Sites::IronCollect, "BuildUI"},
      {SitePanel::Build, Sites::WoodCollect, "BuildingUpgradeUI"},
      {SitePanel::Upgrade, Sites::WoodCollect, "BuildingUpgradeUI"},
      {SitePanel::Build, Sites::IronCollect, "BuildUI"},
  };
  UIBuildingMange* jump = UIBuildingMange::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.site);
    jump->BuildingName = c.site;
    jump->ismoveTo = true;
    ASSERT_TRUE(BuildingManage::OpenRegistered(c.asked));
    Run(1);
    EXPECT_EQ(OpenSitePanel(), std::make_pair(std::string(c.opens), std::string(c.site)));
    GameEntry::UI()->CloseAllPopUI();
    Run(1);
  }
}

// A go-to to a site the scene lacks goes nowhere and leaves no jump target behind: the next
// tap on a site opens that site.
TEST_F(GoToTask, AGoToWithNowhereToGoDisarmsItself) {
  GameEntry::Task()->GoToTask(Task(2, "不存在的建筑"));
  EXPECT_FALSE(UIBuildingMange::Instance()->ismoveTo);
  Run(1);
  ASSERT_TRUE(Tap(Sites::WoodSort).value("ok", false));
  Run(4);
  EXPECT_EQ(OpenSitePanel(),
            std::make_pair(std::string("BuildingUpgradeUI"), std::string(Sites::WoodSort)));
}

}  // namespace
}  // namespace Oxbeam
