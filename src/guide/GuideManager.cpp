// The guide's start decision (queue, pop-up wait, script asset) and the way a new game goes on
// when the script is missing or broken.
#include "guide/GuideManager.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "core/UImain.h"
#include "core/UserData.h"
#include "data/RowIDs.h"
#include "engine/BoxCollider.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Oxbeam {

const char* GuideName(GuideID id) {
  switch (id) {
    case GuideID::新手引导:
      return "新手引导";
  }
  return "";
}

namespace {
std::string CompletionKey(GuideID id) {
  return std::string(UserData::GuideID) + GuideName(id);
}
}  // namespace

void GuideManager::OnSingletonInit() {
  dicGuides = {{GuideID::新手引导, [] { return GameEntry::GM()->isBeginGame; }}};
  std::erase_if(dicGuides, [this](const auto& entry) { return IsGuideClear(entry.first); });
  listGuides.clear();
  IsInGuide = false;
}

void GuideManager::FixedUpdate() {
  CheckGuide();
}

bool GuideManager::IsGuideClear(GuideID id) const {
  return GameEntry::GameData()->GetInt(CompletionKey(id), 0) == 1;
}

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
  if (!dicGuides.count(id) || !dicGuides[id]()) {
    IsInGuide = false;
    listGuides.erase(listGuides.begin());
    DoGuide();
    co_return;
  }
  const std::string name = GuideName(id);
  const keel::Json* script = m_ResLoader->LoadSync(keel::AssetKind::Guide, name);
  if (!script) {
    FinishWithoutScript(id, "the script asset " +
                                keel::Assets::RelativePath(keel::AssetKind::Guide, name) +
                                " is missing or cannot be read");
    co_return;
  }
  if (!StartScript(id, *script)) FinishWithoutScript(id, "there is no guide runtime to run it");
}

bool GuideManager::StartScript(GuideID id, const keel::Json& script) {
  // The behaviour-tree runtime that plays guide scripts comes with the tutorial; until then no
  // script can run and the game goes on without the guide.
  (void)id;
  (void)script;
  return false;
}

void GuideManager::FinishWithoutScript(GuideID id, const std::string& why) {
  keel::Log::Error(std::string("guide ") + GuideName(id) + " cannot start: " + why +
                   "; the main screen opens and every site's tap area is unlocked instead");
  GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
  // The guide's end enables the tap areas of the first chain and the steel area (enabling one
  // twice changes nothing), then sets the flag the sites read from then on.
  for (BuildingTID site : {BuildingTID::木材采集区, BuildingTID::木材分拣, BuildingTID::木材流水线1,
                           BuildingTID::木材流水线2, BuildingTID::木材龙门架, BuildingTID::船坞,
                           BuildingTID::钢铁采集区})
    if (keel::GameObject* object = GetScene().FindIncludingInactive(ToString(site)))
      if (auto* box = object->GetComponent<keel::BoxCollider>()) box->SetEnabled(true);
  GameEntry::GameData()->SetBool(UserData::AllTapAreasUnlocked, true);
  // The sites read the flag on every frame; the event tells everything that shows them.
  GameEntry::Event()->Send(EventID::RefreshBuildingUI);
  CompleteGuide(id);
}

KEEL_REGISTER_COMPONENT(GuideManager);

}  // namespace Oxbeam
