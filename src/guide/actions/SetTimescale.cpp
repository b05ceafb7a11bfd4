// One tick: the scale is set and the step is done.
#include "guide/actions/SetTimescale.h"

#include "engine/bt/TaskFields.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

void SetTimescale::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("scale", scale);
}

keel::bt::TaskStatus SetTimescale::OnUpdate() {
  SetGuideTimeScale(scale, *this);
  return keel::bt::TaskStatus::Success;
}

OXBEAM_REGISTER_GUIDE_ACTION(SetTimescale);

}  // namespace Oxbeam
