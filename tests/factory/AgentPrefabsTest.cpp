// Every pool the factory takes from has its template, with the class the code asks for, and
// every animation state the code plays exists with a clip length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/CollectCar.h"
#include "factory/CollectStaff.h"
#include "factory/CollectTraits.h"
#include "factory/IronCollect.h"
#include "factory/OreMove.h"
#include "factory/SceneRef.h"
#include "factory/WoodCollect.h"
#include "factory/Woodmove.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Each test launches the game, then takes objects out of the pools by the names the game code
// uses, or trees from the scene, and checks them without running any frames. Expected state names
// come partly from the CollectTraits of the wood and iron areas, so a changed trait changes what
// its prefab must provide. Controller finds the animator under an object, and ExpectStates checks
// it against a list of states.
class AgentPrefabs : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
  }
  // The ASSERT leaves only this helper, so after a missing controller the calling test carries on
  // with its remaining checks.
  static void ExpectStates(const keel::Animator* anim, const std::vector<std::string>& states,
                           const std::string& what) {
    ASSERT_NE(anim, nullptr) << what << " has no animation controller";
    for (const std::string& s : states) {
      EXPECT_TRUE(anim->HasState(s)) << what << " lacks the state " << s;
      EXPECT_GT(anim->ClipLength(s), 0) << what << " " << s;
    }
  }
  static keel::Animator* Controller(keel::GameObject* o) {
    return o->GetComponentInChildren<keel::Animator>(true);
  }
};

TEST_F(AgentPrefabs, WorkersHaveTheirStatesAndTools) {
  struct Pool {
    const char* name;
    const CollectTraits* traits;
  };
  // The tutorial pool is paired with the wood traits, so its workers must meet the same demands as
  // ordinary wood workers.
  for (Pool p : {Pool{kWoodCollect.workerPool, &kWoodCollect},
                 Pool{CollectShared::TutorialWorkerPool, &kWoodCollect},
                 Pool{kIronCollect.workerPool, &kIronCollect}}) {
    auto* staff = GameEntry::Pool()->CreateObj<CollectStaff>(p.name);
    // Ends the whole test on null, because everything below dereferences the worker.
    ASSERT_NE(staff, nullptr) << p.name;
    const CollectTraits& t = *p.traits;
    ExpectStates(Controller(staff->GetGameObject()),
                 {"Walk", "Idle", t.workState, t.carryState, t.carryIdleState}, p.name);
    // A worker uses the tool its prefab names: an axe for trees, a pickaxe and a cart for ore.
    switch (t.workPointKind) {
      case WorkPointKind::Tree:
        // The axe has an animator of its own, which needs the same work state as the worker's
        // body.
        ExpectStates(staff->CutTree, {t.workState}, std::string(p.name) + "'s axe");
        EXPECT_EQ(staff->Pickax, nullptr) << p.name;
        EXPECT_EQ(staff->Cart, nullptr) << p.name;
        break;
      case WorkPointKind::Ore:
        EXPECT_EQ(staff->CutTree, nullptr) << p.name;
        EXPECT_NE(staff->Pickax, nullptr) << p.name;
        EXPECT_NE(staff->Cart, nullptr) << p.name;
        break;
    }
    // Only a load that plays the carry states is checked for them; for other traits MoveTree is
    // not looked at.
    if (t.loadPlaysCarry)
      ExpectStates(staff->MoveTree, {t.carryState, t.carryIdleState},
                   std::string(p.name) + "'s log");
    EXPECT_NE(staff->GetCash, nullptr) << p.name;
    EXPECT_NE(staff->RestTx, nullptr) << p.name;
  }
}

TEST_F(AgentPrefabs, VehiclesHaveTheirStatesAndBothLoads) {
  for (const char* name : {CollectShared::VehiclePool, CollectShared::TutorialVehiclePool}) {
    auto* car = GameEntry::Pool()->CreateObj<CollectCar>(name);
    ASSERT_NE(car, nullptr) << name;
    ExpectStates(Controller(car->GetGameObject()),
                 {CollectShared::Parked, CollectShared::Driving, CollectShared::Loading,
                  CollectShared::LoadBack, CollectShared::Unloaded},
                 name);
    for (keel::GameObject* slots : {car->WoodList, car->IronList}) {
      ASSERT_NE(slots, nullptr) << name;
      // Both loads are measured against the one WoodUpNum: with a value of 6, a list of 6 slots
      // passes and one of 5 fails.
      EXPECT_GE(static_cast<int>(slots->ChildCount()), car->WoodUpNum) << name;
    }
    EXPECT_NE(car->Wood, nullptr) << name;
    EXPECT_NE(car->Iron, nullptr) << name;
  }
}

TEST_F(AgentPrefabs, PiecesAndTheTreesTheWorkersCut) {
  EXPECT_NE(GameEntry::Pool()->CreateObj<Woodmove>(kWoodCollect.piecePool), nullptr);
  EXPECT_NE(GameEntry::Pool()->CreateObj<OreMove>(kIronCollect.piecePool), nullptr);
  auto* area =
      Engine().GetScene().FindIncludingInactive(kWoodCollect.siteID)->GetComponent<WoodCollect>();
  // An empty list would let the loop below pass without checking a single tree.
  ASSERT_FALSE(area->TreeList.empty());
  // The animator is read from a tree's first child, not its root, so the order of children in the
  // tree matters.
  for (keel::GameObject* tree : area->TreeList)
    ExpectStates(tree->GetChild(0)->GetComponent<keel::Animator>(),
                 {"Idle", "TreeCuting", "TreeFall"}, tree->Name());
}

}  // namespace
}  // namespace Oxbeam
