// Parts are addressed by name everywhere: child 0 also holds the two effects, so an index
// would show an effect where a part should be.
#include "factory/YDShip.h"

#include "data/ShipBuildData.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/SiteNames.h"

namespace Oxbeam {
namespace {
// Hides a pooled ship model's parts until they are shown by name, and places the model in the
// dock. OnCreate hides the parts, init parents the ship under the dock's list and starts the
// building effect, and ShowPart then switches single parts by their row's name. What is built
// lives in the active flags of the part objects; the class keeps no count of its own.
constexpr const char* kBuildingFx = "TX_Pr_Building";
constexpr const char* kSmokeFx = "TX_Pr_Smoke1";

bool IsEffect(const keel::GameObject* child) {
  return child->Name() == kBuildingFx || child->Name() == kSmokeFx;
}
}  // namespace

void YDShip::OnCreate(std::string poolName) {
  HideParts();
  PoolObj::OnCreate(std::move(poolName));
}

void YDShip::init() {
  keel::GameObject* dock = GetScene().FindIncludingInactive(Sites::ShipMake);
  keel::GameObject* list = dock ? dock->Find("ShipList") : nullptr;
  if (!list) {
    // Leaving here also skips the building effect, which init starts only once the ship hangs
    // under the list.
    keel::Log::Error(std::string(Sites::ShipMake) + " has no ShipList; the ship " +
                     GetGameObject()->Name() + " stays where it is");
    return;
  }
  // Kept upright: the pools keep a model's world turn when they parent it.
  GetGameObject()->SetParent(list, true);
  GetTransform().SetLocalPosition({0, 0, 0});
  PlayBuilding(true);
}

keel::GameObject* YDShip::Parts() const {
  return GetGameObject()->GetChild(0);
}

keel::GameObject* YDShip::Part(const std::string& name) const {
  keel::GameObject* parts = Parts();
  if (!parts) return nullptr;
  for (std::size_t i = 0; i < parts->ChildCount(); ++i) {
    keel::GameObject* child = parts->GetChild(i);
    // The first match wins when two children share a name; a row named like an effect finds
    // nothing.
    if (child->Name() == name && !IsEffect(child)) return child;
  }
  return nullptr;
}

void YDShip::ShowPart(const ShipBuildData& row, bool shown) const {
  keel::GameObject* part = Part(row.Name);
  if (!part) {
    keel::Log::Error(row.Name + "没找到");
    return;
  }
  part->SetActive(shown);
}

void YDShip::HideParts() const {
  keel::GameObject* parts = Parts();
  if (!parts) return;
  for (std::size_t i = 0; i < parts->ChildCount(); ++i)
    if (keel::GameObject* child = parts->GetChild(i); !IsEffect(child)) child->SetActive(false);
}

int YDShip::ShownParts(const std::vector<ShipBuildData*>& rows) const {
  int shown = 0;
  // A name that occurs in two rows counts twice, and a part under an inactive parent still counts,
  // since its own flag is read.
  for (const ShipBuildData* row : rows)
    if (keel::GameObject* part = Part(row->Name); part && part->ActiveSelf()) ++shown;
  return shown;
}

keel::Effect* YDShip::EffectOf(const char* name) const {
  keel::GameObject* parts = Parts();
  keel::GameObject* holder = parts ? parts->Find(name) : nullptr;
  // The named child is just a holder: the Effect component is looked up on its first child. A
  // missing holder gives null, which the play methods pass over silently.
  keel::GameObject* fx = holder ? holder->GetChild(0) : nullptr;
  return fx ? fx->GetComponent<keel::Effect>() : nullptr;
}

void YDShip::PlayBuilding(bool play) const {
  if (keel::Effect* fx = EffectOf(kBuildingFx)) play ? fx->Play() : fx->Stop();
}

void YDShip::PlaySmoke() const {
  if (keel::Effect* fx = EffectOf(kSmokeFx)) fx->Play();
}

KEEL_REGISTER_COMPONENT(YDShip);

}  // namespace Oxbeam
