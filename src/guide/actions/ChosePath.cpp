// One read of the flag.
#include "guide/actions/ChosePath.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Turns a saved flag into an immediate task result, never Running, so a parent task can branch on
// it.
void ChosePath::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("key", key, keel::bt::Need::Required);
}

keel::bt::TaskStatus ChosePath::OnUpdate() {
  // False is the fallback, so a flag not saved yet gives Failure.
  return GameEntry::GameData()->GetBool(key, false) ? keel::bt::TaskStatus::Success
                                                    : keel::bt::TaskStatus::Failure;
}

OXBEAM_REGISTER_GUIDE_ACTION(ChosePath);

}  // namespace Oxbeam
