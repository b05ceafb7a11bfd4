// One write, then done.
#include "guide/actions/SetTrue.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Writes the integer 1 under the script's required Key in the game data on its single update,
// whatever was stored there before, and succeeds at once.
void SetTrue::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("Key", Key, keel::bt::Need::Required);
}

keel::bt::TaskStatus SetTrue::OnUpdate() {
  GameEntry::GameData()->SetInt(Key, 1);
  return keel::bt::TaskStatus::Success;
}

OXBEAM_REGISTER_GUIDE_ACTION(SetTrue);

}  // namespace Oxbeam
