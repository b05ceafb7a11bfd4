// The worker's state machine: each state sends its destination every frame (the mover keeps
// the way it found), and arrivals move it on from the physics step.
#include "factory/CollectStaff.h"

#include <cmath>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/CollectArea.h"
#include "factory/PointManager.h"
#include "factory/PointNode.h"
#include "factory/SceneRef.h"
#include "factory/SiteNames.h"

namespace Oxbeam {
namespace {
// Runs a worker's cycle: walk to a work point, work it, carry the load to a drop point, get paid
// and take the next work point. Init ties the worker to its area, and Update then acts on
// BehaviorID each frame, with arrivals calling Arrived and AtStorage. Workers share the area's
// CutNumList and PutNumList, taking numbers from the front and returning them at the back.
// TakeFront needs a list that isn't empty, so its callers test that first. The refresh and digging
// routines run beside the state machine and don't change BehaviorID.
int TakeFront(std::deque<int>& list) {
  int v = list.front();
  list.pop_front();
  return v;
}
}  // namespace

void CollectStaff::Load(const keel::Json& fields) {
  axePath_ = keel::JsonString(fields, "CutTree", "");
  logPath_ = keel::JsonString(fields, "MoveTree", "");
  pickPath_ = keel::JsonString(fields, "Pickax", "");
  cartPath_ = keel::JsonString(fields, "Cart", "");
  cashPath_ = keel::JsonString(fields, "GetCash", "");
  restPath_ = keel::JsonString(fields, "RestTx", "");
}

// area_ is cleared so that Update waits for Init, and isplaydigtx so that a value left from an
// earlier use can't hold back the digging effect.
void CollectStaff::OnCreate(std::string poolName) {
  keel::GameObject* self = GetGameObject();
  CutTree = SceneRef::Get<keel::Animator>(self, axePath_);
  MoveTree = SceneRef::Get<keel::Animator>(self, logPath_);
  Pickax = SceneRef::Resolve(self, pickPath_);
  Cart = SceneRef::Resolve(self, cartPath_);
  GetCash = SceneRef::Get<keel::Effect>(self, cashPath_);
  RestTx = SceneRef::Resolve(self, restPath_);
  area_ = nullptr;
  target_ = nullptr;
  isplaydigtx = false;
  AIComponent::OnCreate(std::move(poolName));
}

std::string CollectStaff::StateName() const {
  switch (BehaviorID) {
    case Behavior::WalkToWork:
      return "walk to work";
    case Behavior::Work:
      return "work";
    case Behavior::Carry:
      return "carry";
    case Behavior::Drop:
      return "drop";
  }
  return "";
}

void CollectStaff::Show(keel::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The worker's tool shows while it works a point: the axe (it swings in the work state) or
// the pickaxe, whichever its prefab names.
void CollectStaff::ShowTool(bool shown) {
  if (CutTree) {
    Show(CutTree->GetGameObject(), shown);
    if (shown) CutTree->PlayOrContinue(Area().Traits().workState);
  }
  Show(Pickax, shown);
}

void CollectStaff::Init(int i, const std::string& Beginpoint, keel::GameObject* StaffList,
                        keel::GameObject* b) {
  Building = b;
  area_ = CollectArea::Of(b, "CollectStaff");
  if (!area_) return;
  GetGameObject()->SetParent(StaffList, true);
  if (PointNode* spawn = GameEntry::Point()->FindNode(Beginpoint))
    GetTransform().SetPosition(spawn->Position());
  if (Area().Traits().workerStartLog) keel::Log::Info(Area().Traits().workerStartLog);
  // The first point is given by number, not taken from the front, so it is removed wherever it
  // stands in the queue; otherwise another worker could be sent to it too.
  std::erase(Area().CutNumList, i);
  TakeWorkPoint(i);
  BehaviorID = Behavior::WalkToWork;
}

// The worker's point from now on: its tree's controller and falling effect, or its ore
// point's digging effect, and the way there.
void CollectStaff::TakeWorkPoint(int i) {
  TreeID = i;
  TreeAnim = nullptr;
  // Cleared first, so a point without these children leaves null rather than the previous point's
  // effects.
  TX_tree = TX_Dig = nullptr;
  const std::vector<keel::GameObject*>& points = Area().TreeList;
  // A number outside TreeList gives a null point, and the lookups below then leave the controller
  // and effects null.
  keel::GameObject* point = i >= 0 && i < static_cast<int>(points.size()) ? points[i] : nullptr;
  keel::GameObject* first = point ? point->GetChild(0) : nullptr;
  switch (Area().Traits().workPointKind) {
    case WorkPointKind::Tree: {
      TreeAnim = first ? first->GetComponent<keel::Animator>() : nullptr;
      keel::GameObject* fx = point ? point->GetChild(1) : nullptr;
      fx = fx ? fx->GetChild(0) : nullptr;
      TX_tree = fx ? fx->GetComponent<keel::Effect>() : nullptr;
      break;
    }
    case WorkPointKind::Ore: {
      keel::GameObject* fx = first ? first->GetChild(0) : nullptr;
      TX_Dig = fx ? fx->GetComponent<keel::Effect>() : nullptr;
      break;
    }
  }
  target_ = GameEntry::Point()->FindNode(Area().Traits().workPoint + std::to_string(TreeID));
}

float CollectStaff::CycleTime() const {
  return Area().B->Time() * GameEntry::Data()->TimeHalfNum();
}

void CollectStaff::Update() {
  // CycleTime and Drop read through B without a test of their own, so this check has to stay ahead
  // of the states.
  if (!area_ || !Area().B) return;
  switch (BehaviorID) {
    case Behavior::WalkToWork:
      PlayAnim(Walk);
      SetPos(target_, PathRange::外围, [this] { Arrived(); });
      break;
    case Behavior::Work:
      Working();
      break;
    case Behavior::Carry:
      PlayAnim(Area().Traits().carryState);
      // A cart (ore) comes with its load; the drop hides both.
      Show(Cart, true);
      Show(MoveTree ? MoveTree->GetGameObject() : nullptr, true);
      if (MoveTree && Area().Traits().loadPlaysCarry)
        MoveTree->PlayOrContinue(Area().Traits().carryState);
      SetPos(target_, PathRange::外围, [this] { AtStorage(); });
      break;
    case Behavior::Drop:
      // With the storage full, the worker stands here holding its load and drop point, and tries
      // again each frame until a vehicle takes an item.
      if (Area().WoodNum < Area().WoodUpNum) Drop();
      break;
  }
}

// CurrentTime must return to 0 here, or the last cycle's time would end the new one at once.
void CollectStaff::Arrived() {
  Area().playCutAudio();
  CurrentTime = 0;
  GetTransform().SetLocalEulerAngles(Area().Traits().workRotation);
  work(CycleTime());
  BehaviorID = Behavior::Work;
}

// The limit is read every frame, so a halved-time reward shortens a cycle already under way
// (the bar started on arrival keeps its length).
void CollectStaff::Working() {
  // The test comes before the time is added, so the cycle ends on the frame after the limit is
  // reached. If CycleTime() falls from 10 to 5 while CurrentTime is 6, the next call ends the
  // work.
  if (CurrentTime >= CycleTime()) {
    EndOfWork();
    BehaviorID = Behavior::Carry;
    return;
  }
  CurrentTime += static_cast<float>(GetEngine().GetTime().deltaTime);
  const CollectTraits& t = Area().Traits();
  PlayAnim(t.workState);
  switch (t.workPointKind) {
    case WorkPointKind::Tree:
      if (TreeAnim) TreeAnim->PlayOrContinue("TreeCuting");
      break;
    case WorkPointKind::Ore:
      if (!isplaydigtx) StartRoutine("DigEffect", DigEffect());
      break;
  }
  ShowTool(true);
}

void CollectStaff::EndOfWork() {
  PlayAnim(Idle);
  ShowTool(false);
  switch (Area().Traits().workPointKind) {
    case WorkPointKind::Tree:
      StartRoutine("Refresh", TreeRefresh());
      break;
    case WorkPointKind::Ore:
      StartRoutine("Refresh", OreRefresh());
      break;
  }
  if (Area().PutNumList.empty()) {
    keel::Log::Error(Area().Traits().siteID + std::string(": no free drop point"));
    PutID = 0;
  } else {
    // The worker keeps this number through Carry and any wait in Drop, which puts it back in the
    // queue.
    PutID = TakeFront(Area().PutNumList);
  }
  // The point is given back before the load is delivered, so another worker may take it meanwhile.
  // With 3 and 4 waiting, a worker leaving 2 makes the queue 3, 4, 2, and 3 is taken next.
  Area().CutNumList.push_back(TreeID);
  --Area().cutingNum;
  target_ = GameEntry::Point()->FindNode(Area().Traits().dropPoint + std::to_string(PutID));
}

void CollectStaff::AtStorage() {
  const CollectTraits& t = Area().Traits();
  PlayAnim(t.carryIdleState);
  if (MoveTree && t.loadPlaysCarry) MoveTree->PlayOrContinue(t.carryIdleState);
  if (GetEngine().GetRandom().Range(0, 2) == 1 && RestTx) {
    // Once shown, the object stays active while the worker waits and is hidden in Drop.
    RestTx->SetActive(true);
    if (auto* fx = RestTx->GetComponent<keel::Effect>()) fx->Play();
  }
  BehaviorID = Behavior::Drop;
}

void CollectStaff::Drop() {
  CollectArea& area = Area();
  // This test must come before the pay and the storage count: Drop runs again every frame while
  // the worker waits, and would otherwise pay and store the same load repeatedly.
  if (area.CutNumList.empty()) return;  // every work point taken: wait for one
  const CollectTraits& t = area.Traits();
  ShowPay(area.B->Income() * GameEntry::Data()->bs());
  if (GetCash) GetCash->Play();
  Show(Cart, false);
  Show(MoveTree ? MoveTree->GetGameObject() : nullptr, false);
  area.SetStorage(area.WoodNum + 1);
  if (t.placedFlag) MarkFlag(t.placedFlag);
  area.PutNumList.push_back(PutID);
  // Also sets target_ to the new work point, which WalkToWork needs on the next frame.
  TakeWorkPoint(TakeFront(area.CutNumList));
  Show(RestTx, false);
  BehaviorID = Behavior::WalkToWork;
}

// Each step looks at the worker's tree at that moment: still the one it cut, unless it has
// dropped its log and taken the next point meanwhile.
keel::Routine CollectStaff::TreeRefresh() {
  auto model = [this]() -> keel::GameObject* {
    const auto& points = Area().TreeList;
    return TreeID >= 0 && TreeID < static_cast<int>(points.size()) ? points[TreeID]->GetChild(0)
                                                                   : nullptr;
  };
  // The fall gets 0.8 seconds, the model is hidden for 0.6, and the effect stops 0.4 after it
  // shows again, 1.8 seconds in all.
  if (TreeAnim) TreeAnim->Play("TreeFall");
  co_await keel::Seconds{0.8};
  if (TX_tree) TX_tree->Play();
  Show(model(), false);
  co_await keel::Seconds{0.6};
  Show(model(), true);
  if (TreeAnim) TreeAnim->Play("Idle");
  co_await keel::Seconds{0.4};
  if (TX_tree) TX_tree->Stop();
}

keel::Routine CollectStaff::OreRefresh() {
  const auto& points = Area().TreeList;
  // Looked up once before the wait, so the same ore point is hidden and shown again even if TreeID
  // changes in between.
  keel::GameObject* ore =
      TreeID >= 0 && TreeID < static_cast<int>(points.size()) ? points[TreeID] : nullptr;
  Show(ore, false);
  co_await keel::Seconds{0.8};
  Show(ore, true);
}

keel::Routine CollectStaff::DigEffect() {
  isplaydigtx = true;
  if (TX_Dig) TX_Dig->Play();
  co_await keel::Seconds{0.75};
  isplaydigtx = false;
}

KEEL_REGISTER_COMPONENT(CollectStaff);

}  // namespace Oxbeam
