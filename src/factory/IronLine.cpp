// The line's own steps; the pieces do theirs (OreMove, IronMove, PlateMove) and tell the line
// what they reach.
#include "factory/IronLine.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/IronMove.h"
#include "factory/SiteNames.h"

namespace Oxbeam {

// Runs a steel line's two machines. Ore gets to the smelter from the input store, through
// Update(), or with an ore piece that PieceAtEntry() let through; either way isSmelt is set before
// Smelt() runs. The smelting routine creates the ingot, and the ingot calls Press() when it
// arrives. Both steps write the shared bs.
IronLine* IronLine::Of(keel::Scene& scene, int n) {
  if (n != 1 && n != 2) return nullptr;
  keel::GameObject* site =
      scene.FindIncludingInactive(n == 1 ? Sites::IronLine1 : Sites::IronLine2);
  return site ? site->GetComponent<IronLine>() : nullptr;
}

void IronLine::Load(const keel::Json& fields) {
  ProcessingLine::Load(fields);
  smeltPath_ = keel::JsonString(fields, "SmeltIron", smeltPath_);
  pressPath_ = keel::JsonString(fields, "PressIron", pressPath_);
  stone1Path_ = keel::JsonString(fields, "Stone1", stone1Path_);
  stone2Path_ = keel::JsonString(fields, "Stone2", stone2Path_);
  ironPath_ = keel::JsonString(fields, "Iron", ironPath_);
}

void IronLine::Awake() {
  ProcessingLine::Awake();
  SmeltIron = Part<keel::Animator>(smeltPath_);
  PressIron = Part<keel::Animator>(pressPath_);
  Stone1 = Path(stone1Path_);
  Stone2 = Path(stone2Path_);
  Iron = Path(ironPath_);
}

void IronLine::Start() {
  ProcessingLine::Start();
  if (traits_.unbuiltArea) OfferConstructionWhile(traits_.unbuiltArea);
}

void IronLine::Update() {
  ProcessingLine::Update();
  if (Stage() != LineStage::Free || IronNum <= 0) return;
  TakeInput();
  TakeFirstMachine();
  Smelt();
}

void IronLine::Smelt() {
  float t = T();
  // With a cycle of 10.734 s the clip plays at speed 0.5 and bs is 2, so the marker's bar takes 8
  // s; a cycle of 0 keeps speed 1.
  if (SmeltIron) SmeltIron->speed = t > 0 ? kClip / t : 1;
  bs = t / kClip;
  PayAfter(tip, GetCash, bs * 4);
  StartRoutine("Smelt", SmeltSequence());
}

keel::Routine IronLine::SmeltSequence() {
  // Copied because Press() may overwrite bs for an earlier ingot during the waits below.
  float unit = bs;
  Show(Iron, true);
  if (SmeltIron) SmeltIron->Play("Smelt");
  co_await keel::Seconds{unit * 1.33};
  Show(Stone1, false);
  co_await keel::Seconds{unit * 1.167};
  Show(Stone2, false);
  co_await keel::Seconds{unit * 1.5};
  if (auto* ingot = GameEntry::Pool()->CreateObj<IronMove>(IronMove::kPool)) {
    ingot->init(traits_.n);
    // Counts only an ingot the pool really gave; without one the smelter is still freed below.
    ++PressNum;
  }
  isSmelt = false;
  Show(Stone1, true);
  Show(Stone2, true);
  Show(Iron, false);
}

void IronLine::Press() {
  float t = T();
  if (PressIron) PressIron->speed = t > 0 ? kClip / t : 1;
  isPress = true;
  bs = t / kClip;
  PayAfter(tip2, GetCash2, bs * traits_.pressBar);
  StartRoutine("Press", PressSequence());
}

keel::Routine IronLine::PressSequence() {
  float unit = bs;
  if (PressIron) PressIron->Play("Press");
  co_await keel::Seconds{unit * kPressClip};
  if (PressIron) PressIron->Play("Back");
  // Until this is cleared, Stage() reports Pressing and arriving ore is stored.
  isPress = false;
}

}  // namespace Oxbeam
