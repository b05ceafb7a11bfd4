// Read at every tick: the store is the only place the flag lives.
#include "guide/actions/WaitTrue.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void WaitTrue::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("Key", Key, keel::bt::Need::Required);
}

keel::bt::TaskStatus WaitTrue::OnUpdate() {
  return GameEntry::GameData()->GetBool(Key, false) ? keel::bt::TaskStatus::Success
                                                    : keel::bt::TaskStatus::Running;
}

OXBEAM_REGISTER_GUIDE_ACTION(WaitTrue);

}  // namespace Oxbeam
