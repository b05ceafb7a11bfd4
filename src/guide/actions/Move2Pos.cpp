// The glide, then the optional event.
#include "guide/actions/Move2Pos.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Adds an event to the base class's glide, sent from Arrive; a glide that is overdue or dropped
// ends the step without sending it.
void Move2Pos::DeclareFields(keel::bt::TaskFields& fields) {
  GuideCameraTask::DeclareFields(fields);
  fields.Field("onReachEventKey", onReachEventKey);
}

void Move2Pos::Arrive() {
  if (!onReachEventKey.empty()) GameEntry::Event()->Send(onReachEventKey);
}

OXBEAM_REGISTER_GUIDE_ACTION(Move2Pos);

}  // namespace Oxbeam
