// A log on a wood line: sent by the sorting site to the line's entry, where a busy line stores
// it; at the saw it becomes a cut log.
#include "factory/Woodmove.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "factory/SiteNames.h"
#include "factory/WoodHalfmove.h"
#include "factory/WoodLine.h"

namespace Oxbeam {
namespace {
constexpr keel::Vec3 kAcross{0, 90, 0};
constexpr float kSentZ = 3.8f;
}  // namespace

WoodLine* Woodmove::Line(int i) {
  if (i != 1 && i != 2) return nullptr;
  WoodLine*& line = i == 1 ? woodLine1 : woodLine2;
  if (!line) line = WoodLine::Of(GetScene(), i);
  return line;
}

void Woodmove::ToChose(int i) {
  WoodLine* line = Line(i);
  if (!line) return;
  PutOnConveyor();
  time1 = line->T();
  float x = line->pointX;
  Ride({{true, {x, WoodLine::kBeltY, kSentZ}, kAcross, {x, WoodLine::kBeltY, WoodLine::kEntryZ}}},
       [this, line, i] { AtLineEntry(line, i); });
}

// At the line's entry a busy saw or press, or a full product store, sends the log to the input
// store; otherwise it takes the saw.
void Woodmove::AtLineEntry(WoodLine* line, int i) {
  if (!line->PieceAtEntry()) {
    RecycleSelf();
    return;
  }
  float x = line->pointX;
  Ride({{false, {}, kAcross, {x, WoodLine::kBeltY, line->Traits().sawStopZ}}},
       [this, line, i] { AtSaw(line, i, true); });
}

void Woodmove::BeginInitT(int i) {
  WoodLine* line = Line(i);
  if (!line) return;
  PutOnConveyor();
  time1 = line->T();
  float x = line->pointX;
  Ride({{true,
         {x, WoodLine::kBeltY, WoodLine::kEntryZ},
         kAcross,
         {x, WoodLine::kBeltY, WoodLine::kStoreSawZ}}},
       [this, line, i] { AtSaw(line, i, false); });
}

void Woodmove::AtSaw(WoodLine* line, int i, bool fromEntry) {
  line->LogAtSaw(fromEntry);
  StartRoutine("cut", cuting(i));
}

keel::Routine Woodmove::cuting(int i) {
  co_await keel::Seconds{time1 * 0.25};
  WoodLine* line = Line(i);
  auto* half = GameEntry::Pool()->CreateObj<WoodHalfmove>(WoodHalfmove::kPool);
  if (half && line) {
    if (line->Traits().tutorial)
      half->GetGameObject()->SetName(MarkFirst(GuideFlags::FirstHalfLog) ? "引导一半木头" : "木头");
    line->HalfLogMade();
    half->init(i);
  } else if (line) {
    line->PieceLost();  // no cut log to follow (the pool has said why): the line goes on
  }
  RecycleSelf();
}

}  // namespace Oxbeam
