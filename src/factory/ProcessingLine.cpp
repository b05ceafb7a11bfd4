// The stores are counts with slot objects that show the count; nothing here is saved, so every
// line starts empty.
#include "factory/ProcessingLine.h"

#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/HeadTips.h"
#include "factory/SceneRef.h"

namespace Oxbeam {

// Keeps the counts of a line's two stores and derives from them, and from its machines' flags,
// whether it can take work. A piece sent here raises ToPlaceNum; at the entry it goes to the first
// machine or into the input store. PressNum covers a piece at work until a forklift lifts it, so a
// full product store blocks new work. Load() must run before Awake(), which uses the paths and
// capacities it read.
void ProcessingLine::Load(const keel::Json& fields) {
  BuildingBase::Load(fields);
  // The wood key wins, then the steel key, then 0; a product capacity of 0 makes Stage() report
  // Full even with no pieces.
  inputCapacity = keel::JsonInt(fields, "WoodUpNum", keel::JsonInt(fields, "IronUpNum", 0));
  productCapacity = keel::JsonInt(fields, "PlankUpNum", keel::JsonInt(fields, "PlateUpNum", 0));
  pointX = keel::JsonFloat(fields, "pointX", pointX);
  inputPath_ = SceneRef::Either(fields, "WoodPlace", "IronPlace");
  productPath_ = SceneRef::Either(fields, "PlankPlace", "PlatePlace");
  tipPath_ = keel::JsonString(fields, "Tip", tipPath_);
  tip2Path_ = keel::JsonString(fields, "Tip2", tip2Path_);
  cashPath_ = keel::JsonString(fields, "GetCash", cashPath_);
  cash2Path_ = keel::JsonString(fields, "GetCash2", cash2Path_);
}

keel::GameObject* ProcessingLine::Path(const std::string& path) const {
  return SceneRef::Resolve(GetGameObject(), path);
}

void ProcessingLine::Awake() {
  BuildingBase::Awake();
  CapacityUpNum = inputCapacity + productCapacity;
  inputPlace = Path(inputPath_);
  productPlace = Path(productPath_);
  Tip = Path(tipPath_);
  tip = Tip ? Tip->GetComponentInChildren<HeadTips>(true) : nullptr;
  Tip2 = Path(tip2Path_);
  tip2 = Tip2 ? Tip2->GetComponentInChildren<HeadTips>(true) : nullptr;
  GetCash = Part<keel::Effect>(cashPath_);
  GetCash2 = Part<keel::Effect>(cash2Path_);
  // The line still runs without a marker, but PayAfter() then skips that marker's payment.
  if (!tip || !tip2) keel::Log::Error(ID() + ": a marker of the line is missing");
}

float ProcessingLine::T() const {
  return B ? B->Time() * GameEntry::Data()->TimeHalfNum() : 0;
}

void ProcessingLine::SetSlot(keel::GameObject* place, int index, bool shown) {
  // Counts may exceed the slot objects: with 4 slots a fifth piece gets index 4, which is ignored,
  // while the count still becomes 5.
  if (!place || index < 0 || static_cast<std::size_t>(index) >= place->ChildCount()) return;
  place->GetChild(static_cast<std::size_t>(index))->SetActive(shown);
}

void ProcessingLine::AddInput() {
  SetSlot(inputPlace, inputNum, true);
  ++inputNum;
}

void ProcessingLine::TakeInput() {
  if (inputNum <= 0) return;
  // Lowered first, so the count is now the index of the last filled slot.
  --inputNum;
  SetSlot(inputPlace, inputNum, false);
}

void ProcessingLine::AddProduct() {
  SetSlot(productPlace, productNum, true);
  ++productNum;
}

bool ProcessingLine::TakeProduct() {
  if (productNum <= 0) return false;
  --CapacityNum;
  --productNum;
  // This makes room for new work; AddProduct() leaves PressNum alone because the piece was already
  // counted.
  --PressNum;
  SetSlot(productPlace, productNum, false);
  return true;
}

void ProcessingLine::PayAfter(HeadTips* marker, keel::Effect* cash, float seconds) {
  if (!marker) return;
  marker->ShowProgress(seconds, keel::Bound(this, [this, marker, cash] {
                         if (cash) cash->Play();
                         // Each marker pays half: an income of 200 with a factor of 1 shows 100.
                         marker->ShowPay(B->Income() * 0.5 * GameEntry::Data()->bs());
                       }));
}

LineStage ProcessingLine::Stage() const {
  if (FirstMachineTaken()) return LineStage::Sawing;
  if (isPress) return LineStage::Pressing;
  // Pieces still riding count too: with a capacity of 3, one stored and two on the belt already
  // mean Full.
  if (PressNum >= productCapacity) return LineStage::Full;
  return LineStage::Free;
}

std::string ProcessingLine::StageName() const {
  switch (Stage()) {
    case LineStage::Free:
      return "free";
    case LineStage::Sawing:
      return FirstMachineStage();
    case LineStage::Pressing:
      return "pressing";
    case LineStage::Full:
      return "full";
  }
  return "";
}

bool ProcessingLine::PieceAtEntry() {
  // Storing the piece keeps LoadForSorting() unchanged, as one count falls and the other rises.
  --ToPlaceNum;
  if (Stage() != LineStage::Free) {
    AddInput();
    return false;
  }
  // Reserves the machine while the piece is still riding to it, so stored pieces can't claim it
  // first.
  TakeFirstMachine();
  return true;
}

void ProcessingLine::OfferConstructionWhile(const char* areaID) {
  BuildingTData* area = GameEntry::Data()->GetBuildingTData(areaID);
  // Offers only while the area is at level 1 or more and this line is still at level 0.
  if (!B || !area || area->CurrentLv() <= 0 || B->CurrentLv() != 0) return;
  SetTapArea(true);
  if (lv0) lv0->SetActive(true);
}

void ProcessingLine::Facts(keel::Json& out) const {
  BuildingBase::Facts(out);
  out["input"] = inputNum;
  out["products"] = productNum;
  out["PressNum"] = PressNum;
  out["ToPlaceNum"] = ToPlaceNum;
  out["isCarry"] = isCarry;
  out["isPress"] = isPress;
  out["stage"] = StageName();
}

}  // namespace Oxbeam
