// The two rides up the conveyor. Each ends at its sorting site, which counts the piece as
// waiting; the piece goes back to its pool.
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/IronSort.h"
#include "factory/OreMove.h"
#include "factory/SiteNames.h"
#include "factory/WoodSort.h"
#include "factory/Woodmove.h"

namespace Oxbeam {
namespace {
template <typename T>
T* SortSite(keel::Scene& scene, const char* id) {
  keel::GameObject* site = scene.FindIncludingInactive(id);
  return site ? site->GetComponent<T>() : nullptr;
}
}  // namespace

void Woodmove::BeginInit() {
  // Along the intake, up the ramp, then along the sorting belt.
  Ride({{true, {40, 0.9f, -6.8f}, {0, 0, 0}, {38, 0.9f, -6.8f}},
        {false, {}, {0, 0, -28}, {31, 4, -6.68f}},
        {true, {30.7f, 4, -7}, {0, 90, 0}, {30.7f, 4, -0.5f}}});
}

void Woodmove::Arrive() {
  MarkFlag(GuideFlags::LogEnteredSorting);
  if (auto* sort = SortSite<WoodSort>(GetScene(), Sites::WoodSort)) ++sort->WoodNum;
  GameEntry::Event()->Send(EventID::WoodChoseLine);
  RecycleSelf();
}

void OreMove::BeginInit() {
  Ride({{true, {10.69f, 1.14f, -6.71f}, {0, 90, 0}, {12.59f, 1.14f, -6.71f}},
        {false, {}, {-25.19f, 88.7f, 0.03f}, {19.39f, 4.36f, -6.891f}},
        {true, {19.86f, 4.364f, -7.068f}, {0, 0, 0}, {19.86f, 4.364f, -0.69f}}});
}

void OreMove::Arrive() {
  if (auto* sort = SortSite<IronSort>(GetScene(), Sites::IronSort)) ++sort->IronNum;
  GameEntry::Event()->Send(EventID::IronChoseLine);
  RecycleSelf();
}

KEEL_REGISTER_COMPONENT(Woodmove);
KEEL_REGISTER_COMPONENT(OreMove);

}  // namespace Oxbeam
