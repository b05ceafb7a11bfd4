// The guide's start decision (queue, pop-up wait, script asset), the script's run on the
// behaviour-tree runner, and the way a new game goes on when the script is missing, broken or
// ends without completing the guide.
#include "guide/GuideManager.h"

#include <algorithm>

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "data/RowIDs.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/TaskRegistry.h"
#include "engine/bt/TreeLoader.h"
#include "factory/BuildingBase.h"
#include "guide/UIDialog.h"
#include "guide/UIFinger.h"
#include "guide/UIGuideMask.h"
#include "screens/GameManager.h"
#include "screens/UImain.h"

namespace Oxbeam {

namespace {
// Takes a guide from its condition to its saved completion. The fixed step queues it, a routine
// waits and hands its script to the runner, and the frame update notices a script that stopped
// early. IsInGuide is the gate: it is set before the wait and cleared by completion, so one guide
// is started at a time. Failures and early ends go through the same fallback, which also completes
// the guide and so lets the next one in the queue start.
StoreKey CompletionKey(GuideID id) {
  return {UserData::GuideID, GuideName(id)};
}
}  // namespace

void GuideManager::OnSingletonInit() {
  dicGuides = {{GuideID::新手引导, [] { return GameEntry::GM()->isBeginGame; }}};
  // Guides completed in an earlier session are dropped once, here; one completed later stays in
  // the map and is skipped by the check in CheckGuide.
  std::erase_if(dicGuides, [this](const auto& entry) { return IsGuideClear(entry.first); });
  listGuides.clear();
  IsInGuide = false;
}

void GuideManager::FixedUpdate() {
  CheckGuide();
}

void GuideManager::Update() {
  if (!running_ || !behavior || !behavior->Tree() || !behavior->Tree()->IsFinished()) return;
  GuideID id = *running_;
  // Cleared first, so the end of a script is handled once even though the finished tree stays on
  // the runner.
  running_.reset();
  // A script that reached its CompleteGuide step has already saved the key and moved the queue on.
  if (IsGuideClear(id)) return;
  FinishWithoutScript(id, std::string("ended without completing: its script reported ") +
                              keel::bt::TaskStatusName(behavior->Tree()->Result().value_or(
                                  keel::bt::TaskStatus::Failure)) +
                              " before its CompleteGuide step");
}

bool GuideManager::IsGuideClear(GuideID id) const {
  return GameEntry::GameData()->GetInt(CompletionKey(id), 0) == 1;
}

// The gate opens before DoGuide, which returns at once while IsInGuide is set. A guide that was
// not queued only gets its key saved and the gate cleared.
void GuideManager::CompleteGuide(GuideID id) {
  GameEntry::GameData()->SetInt(CompletionKey(id), 1);
  IsInGuide = false;
  auto queued = std::find(listGuides.begin(), listGuides.end(), id);
  if (queued == listGuides.end()) return;
  listGuides.erase(queued);
  DoGuide();
}

void GuideManager::CheckGuide() {
  for (const auto& [id, condition] : dicGuides) {
    if (IsGuideClear(id) || !condition()) continue;
    // A condition can hold for many fixed steps; without this test the guide would be queued again
    // on each.
    if (std::find(listGuides.begin(), listGuides.end(), id) != listGuides.end()) continue;
    listGuides.push_back(id);
    DoGuide();
  }
}

void GuideManager::DoGuide() {
  if (listGuides.empty() || IsInGuide) return;
  IsInGuide = true;
  StartRoutine(kRoutineName, Ready2Guide());
}

keel::Routine GuideManager::Ready2Guide() {
  co_await keel::Until{[] { return GameEntry::UI()->GetAllPopUICount() == 0; }};
  GuideID id = listGuides.front();
  // The condition is asked again because it may have changed during the wait. A guide dropped here
  // is not completed, so CheckGuide queues it again when its condition next holds.
  if (!dicGuides.count(id) || !dicGuides[id]()) {
    IsInGuide = false;
    listGuides.erase(listGuides.begin());
    DoGuide();
    co_return;
  }
  const std::string name = GuideName(id);
  const keel::Json* script = m_ResLoader->LoadSync(keel::AssetKind::Guide, name);
  if (!script) {
    FinishWithoutScript(id, "cannot start: the script asset " +
                                keel::Assets::RelativePath(keel::AssetKind::Guide, name) +
                                " is missing or cannot be read");
    co_return;
  }
  if (!StartScript(id, *script)) FinishWithoutScript(id, "cannot start: its script was refused");
}

// A refused script returns before the runner or running_ is touched. The runner is made once and
// given a new tree for each later script.
bool GuideManager::StartScript(GuideID id, const keel::Json& script) {
  const std::string name = GuideName(id);
  keel::bt::TreeLoadResult loaded = keel::bt::LoadTree(script, keel::bt::TaskRegistry::Default());
  keel::bt::LogProblems(name, loaded);
  if (!loaded.Loaded()) return false;
  if (!behavior) behavior = GetGameObject()->AddComponent<keel::bt::BehaviorTreeRunner>();
  behavior->SetTree(std::move(loaded.tree));
  running_ = id;
  keel::Log::Info("guide " + name + " starts");
  return true;
}

void GuideManager::FinishWithoutScript(GuideID id, const std::string& why) {
  keel::Log::Error(std::string("guide ") + GuideName(id) + " " + why +
                   "; the main screen opens and every site's tap area is unlocked instead");
  UIManager* ui = GameEntry::UI();
  ui->CloseUI<UIFinger>();
  ui->CloseUI<UIDialog>();
  ui->CloseUI<UIGuideMask>();
  ui->OpenUI<UImain>(UILevel::Common);
  // Whatever the script left running stops: a faster game, a camera that follows.
  GetEngine().SetTimeScale(1);
  if (CameraManager* camera = GameEntry::Camera()) camera->FollowObj(nullptr, {}, camera->size);
  UnlockAllTapAreas();
  // Last, because completing may start the next guide, whose panels and camera the steps above
  // would disturb.
  CompleteGuide(id);
}

// A site that is absent from the scene or has no BuildingBase is skipped; the flag is set and the
// event sent regardless.
void GuideManager::UnlockAllTapAreas() {
  // Enabling a tap area twice changes nothing; the flag is what the sites read from then on.
  for (BuildingTID site : {BuildingTID::木材采集区, BuildingTID::木材分拣, BuildingTID::木材流水线1,
                           BuildingTID::木材流水线2, BuildingTID::木材龙门架, BuildingTID::船坞,
                           BuildingTID::钢铁采集区})
    if (keel::GameObject* object = GetScene().FindIncludingInactive(ToString(site)))
      if (auto* watcher = object->GetComponent<BuildingBase>()) watcher->SetTapArea(true);
  GameDataManager* save = GameEntry::GameData();
  if (!save->GetBool(UserData::AllTapAreasUnlocked, false))
    save->SetBool(UserData::AllTapAreasUnlocked, true);
  // The sites read the flag on every frame; the event tells everything that shows them.
  GameEntry::Event()->Send(EventID::RefreshBuildingUI);
}

KEEL_REGISTER_COMPONENT(GuideManager);

}  // namespace Oxbeam
