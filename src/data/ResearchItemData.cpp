// Saved progress of a research item.
#include "data/ResearchItemData.h"

#include "core/GameDataManager.h"
#include "data/TableMath.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {
// The manager pointer is dereferenced unchecked, so it must exist before any accessor here runs.
GameDataManager& Store() {
  return *GameDataManager::Instance();
}
}  // namespace

bool ResearchItemData::Unlocked() const {
  // Only the exact text "null" makes the default true; an item that names another starts locked
  // until SetUnlocked(true).
  return Store().GetBool(ID + "Unlocked", Dependy == "null");
}
void ResearchItemData::SetUnlocked(bool value) {
  Store().SetBool(ID + "Unlocked", value);
}
bool ResearchItemData::Studyed() const {
  return Store().GetBool(ID + "Studyed", false);
}
void ResearchItemData::SetStudyed(bool value) {
  // Touches only its own flag; Studying keeps its value until SetStudying is called.
  Store().SetBool(ID + "Studyed", value);
}
bool ResearchItemData::Studying() const {
  return Store().GetBool(ID + "Studying", false);
}
void ResearchItemData::SetStudying(bool value) {
  Store().SetBool(ID + "Studying", value);
}
double ResearchItemData::BeginUpGradeTime() const {
  return Store().GetDate(ID + "BeginUpGradeTime", 0);
}
void ResearchItemData::SetBeginUpGradeTime(double date) {
  // Written as a double but read back through GetDate, so both calls must build the same key.
  Store().SetDouble(ID + "BeginUpGradeTime", date);
}

double ResearchItemData::RemainUpgradeTime() const {
  return RemainingSeconds(BuildTime, BeginUpGradeTime());
}

}  // namespace Oxbeam
