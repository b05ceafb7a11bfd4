// Guide flags are set once: a flag already true is not written to the save again every frame.
#include "factory/SiteNames.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"

namespace Oxbeam {

void MarkFlag(const char* key) {
  GameDataManager* save = GameEntry::GameData();
  if (save && !save->GetBool(key, false)) save->SetBool(key, true);
}

bool MarkFirst(const char* key) {
  GameDataManager* save = GameEntry::GameData();
  if (!save || save->GetBool(key, false)) return false;
  save->SetBool(key, true);
  return true;
}

}  // namespace Oxbeam
