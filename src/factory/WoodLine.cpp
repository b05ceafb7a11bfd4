// The line's own steps; the pieces do theirs (Woodmove, WoodHalfmove, Plankmove) and tell the
// line what they reach.
#include "factory/WoodLine.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/Bound.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/HeadTips.h"
#include "factory/SiteNames.h"
#include "factory/Woodmove.h"

namespace Oxbeam {
namespace {
// The saw's clip bites 0.466 s into its 1.466 s: the first quarter splits at that ratio.
constexpr float kBite = 0.31787175f;
}  // namespace

// Finds the site even while its object is inactive. The result is null for a number other than 1
// or 2, a site not in the scene or one without this component, so callers must check it.
WoodLine* WoodLine::Of(keel::Scene& scene, int n) {
  if (n != 1 && n != 2) return nullptr;
  keel::GameObject* site =
      scene.FindIncludingInactive(n == 1 ? Sites::WoodLine1 : Sites::WoodLine2);
  return site ? site->GetComponent<WoodLine>() : nullptr;
}

void WoodLine::Load(const keel::Json& fields) {
  ProcessingLine::Load(fields);
  sawPath_ = keel::JsonString(fields, "cutwood", sawPath_);
  cutFxPath_ = keel::JsonString(fields, "CutTX", cutFxPath_);
  pressFxPath_ = keel::JsonString(fields, "PressTX", pressFxPath_);
  redPath_ = keel::JsonString(fields, "RedDeng", redPath_);
  greenPath_ = keel::JsonString(fields, "GreenDeng", greenPath_);
  // When it is empty, CutSequence plays no saw sound.
  sound = keel::JsonString(fields, "sound");
}

void WoodLine::Awake() {
  ProcessingLine::Awake();
  cutwood = Part<keel::Animator>(sawPath_);
  CutTX = Part<keel::Effect>(cutFxPath_);
  PressTX = Part<keel::Effect>(pressFxPath_);
  RedDeng = Part<keel::Effect>(redPath_);
  GreenDeng = Part<keel::Effect>(greenPath_);
}

void WoodLine::Start() {
  ProcessingLine::Start();
  // The line starts with the red lamp on, as nothing is being pressed.
  Lamp(false);
  if (traits_.keepsTime) time_ = T();
  if (traits_.unbuiltArea) OfferConstructionWhile(traits_.unbuiltArea);
}

void WoodLine::DoEvent(EventID eventID, const EventParams& param) {
  ProcessingLine::DoEvent(eventID, param);
  // The event names the line it is meant for in its first parameter; the other line ignores it.
  if (eventID == EventID::RefreshTime && traits_.keepsTime && ParamText(param, 0) == ID())
    time_ = T();
}

void WoodLine::Lamp(bool pressing) {
  if (RedDeng) pressing ? RedDeng->Stop() : RedDeng->Play();
  if (GreenDeng) pressing ? GreenDeng->Play() : GreenDeng->Stop();
}

void WoodLine::Update() {
  ProcessingLine::Update();
  if (Stage() == LineStage::Free) TakeStoredLog();
  // isCutingReach stays true for the whole cut, so cuting is what keeps each frame from starting
  // another one. The pay is timed to half a cycle, which is just when CutSequence ends.
  if (isCutingReach && !cuting) {
    cuting = true;
    PayAfter(tip, GetCash, LineT() * 0.5f);
    StartRoutine("Cut", CutSequence());
  }
}

// A free line takes a stored log to the saw.
void WoodLine::TakeStoredLog() {
  if (WoodNum <= 0) return;
  auto* log = GameEntry::Pool()->CreateObj<Woodmove>(Woodmove::kPool);
  if (!log) return;  // the pool has said why; the log stays stored
  // Counted only once the pool has given a log. LogAtSaw raises PressNum only for a log straight
  // from the entry, so a stored log must arrive there with fromEntry false or it is counted twice.
  ++PressNum;
  TakeInput();
  TakeFirstMachine();
  log->BeginInitT(traits_.n);
}

void WoodLine::LogAtSaw(bool fromEntry) {
  if (fromEntry) ++PressNum;
  isCutingReach = true;
}

// Takes half a cycle in all. With t = 8 the effect starts after about 0.64 s and stops at 2 s, and
// the saw moves back until 4 s.
keel::Routine WoodLine::CutSequence() {
  if (!sound.empty()) sawSound_ = GameEntry::Audio()->PlaySound(sound, true);
  float t = LineT();
  if (cutwood) {
    // A cycle time of 0 would divide by zero, so the clip then keeps its normal speed.
    cutwood->speed = t > 0 ? kSawClip / t * 2 : 1;
    cutwood->Play("Cut");
  }
  co_await keel::Seconds{t * 0.25 * kBite};
  if (CutTX) CutTX->Play();
  co_await keel::Seconds{t * 0.25 * (1 - kBite)};
  if (CutTX) CutTX->Stop();
  if (cutwood) cutwood->Play("Back");
  co_await keel::Seconds{t * 0.25};
  if (sawSound_) GameEntry::Audio()->StopSound(sawSound_);
  sawSound_ = 0;
  // Both flags fall in the same step: with isCutingReach left true, Update would cut the same log
  // again. isCuting is a separate flag from cuting, despite the likeness.
  cuting = false;
  isCutingReach = false;
  isCuting = false;
}

void WoodLine::press() {
  Lamp(true);
  if (PressTX) PressTX->Play();
  if (!tip2) return;
  // The half cycle matches the wait in WoodHalfmove::press, which makes the plank. The pay shown
  // is half the income: with Income 8 and bs 2 it is 8 * 0.5 * 2 = 8.
  tip2->ShowProgress(LineT() * 0.5f, keel::Bound(this, [this] {
                       Lamp(false);
                       if (PressTX) PressTX->Stop();
                       if (GetCash2) GetCash2->Play();
                       tip2->ShowPay(B->Income() * 0.5 * GameEntry::Data()->bs());
                     }));
}

// Called by the cut log as its last step. The press is freed in both cases; without a plank no
// later piece can report to the line, so the loss is recorded here.
void WoodLine::HalfLogPressed(bool plankMade) {
  if (!plankMade) PieceLost();
  isPress = false;
}

}  // namespace Oxbeam
