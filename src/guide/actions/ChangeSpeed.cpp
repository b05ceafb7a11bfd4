// The speed is a time scale, set when the step starts.
#include "guide/actions/ChangeSpeed.h"

#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void ChangeSpeed::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("speed", speed, keel::bt::Need::Required);
}

void ChangeSpeed::OnStart() {
  SetGuideTimeScale(speed, *this);
}

OXBEAM_REGISTER_GUIDE_ACTION(ChangeSpeed);

}  // namespace Oxbeam
