// The choice is made at the start of a cycle and the piece leaves at its end, one cycle later;
// a piece that arrives meanwhile is counted at once and waits for the next cycle.
#include "factory/SortingSite.h"

#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "factory/HeadTips.h"
#include "factory/ProcessingLine.h"
#include "factory/SceneRef.h"

namespace Oxbeam {

void SortingSite::Load(const keel::Json& fields) {
  BuildingBase::Load(fields);
  tipPath_ = keel::JsonString(fields, "Tip", tipPath_);
  cashPath_ = keel::JsonString(fields, "GetCash", cashPath_);
  // The trait serves both as the field's name and as the default path.
  textPath_ = keel::JsonString(fields, traits_.countText, traits_.countText);
}

void SortingSite::Awake() {
  BuildingBase::Awake();
  keel::GameObject* self = GetGameObject();
  Tip = SceneRef::Resolve(self, tipPath_);
  tip = Tip ? Tip->GetComponentInChildren<HeadTips>(true) : nullptr;
  GetCash = SceneRef::Get<keel::Effect>(self, cashPath_);
  countText = SceneRef::Get<keel::Text>(self, textPath_);
}

void SortingSite::Start() {
  BuildingBase::Start();
  line1 = dynamic_cast<ProcessingLine*>(Site(traits_.line1ID));
  line2 = dynamic_cast<ProcessingLine*>(Site(traits_.line2ID));
  line2Record_ = GameEntry::Data()->GetBuildingTData(traits_.line2ID);
  if (!line1 || !line2) keel::Log::Error(ID() + ": a line to sort to is missing");
  ShowCount();
}

void SortingSite::DoEvent(EventID eventID, const EventParams& param) {
  BuildingBase::DoEvent(eventID, param);
  if (eventID == traits_.arrival) ShowCount();
}

void SortingSite::ShowCount() {
  if (countText) countText->SetText(std::to_string(waiting));
}

bool SortingSite::LineTwoBuilt() const {
  return line2Record_ && line2Record_->CurrentLv() > 0;
}

void SortingSite::Update() {
  BuildingBase::Update();
  if (waiting <= 0 || ischose) return;
  // Set before the routine starts, so the following frames do not start a second cycle beside it.
  ischose = true;
  StartRoutine("chose", chose());
}

int SortingSite::Choose() const {
  if (!line1) return 0;
  int load1 = line1->LoadForSorting();
  if (!LineTwoBuilt() || !line2) return load1 < line1->inputCapacity ? 1 : 0;
  int load2 = line2->LoadForSorting();
  if (load2 < load1) return load2 < line2->inputCapacity ? 2 : 0;
  return load1 < line1->inputCapacity ? 1 : 0;
}

keel::Routine SortingSite::chose() {
  time_ = B ? B->Time() * GameEntry::Data()->TimeHalfNum() : 0;
  int n = Choose();
  bool lineTwoBuilt = LineTwoBuilt();
  if (n != 0 && tip) {
    tip->ShowProgress(time_, keel::Bound(this, [this, n, lineTwoBuilt] { Send(n, lineTwoBuilt); }));
  }
  co_await keel::Seconds{time_};
  ischose = false;
}

// Reached only through the progress callback that chose sets when tip exists, so tip is not tested
// here. The counts change only after SendPiece succeeds; a failure leaves the piece waiting for a
// later cycle.
void SortingSite::Send(int n, bool lineTwoBuilt) {
  if (GetCash) GetCash->Play();
  tip->ShowPay(B->Income() * GameEntry::Data()->bs());
  if (!SendPiece(n, lineTwoBuilt)) return;  // no piece to send: it waits here
  ProcessingLine* line = n == 1 ? line1 : line2;
  line->PieceSent();
  --waiting;
  --CapacityNum;
  ShowCount();
}

void SortingSite::Facts(keel::Json& out) const {
  BuildingBase::Facts(out);
  out["waiting"] = waiting;
  out["sorting"] = ischose;
}

}  // namespace Oxbeam
