// The camera steps of the guide (Move2Pos, CameraFollow): the target, the glide with its arrival
// and its time limit.
#include "guide/actions/GuideCameraTask.h"

#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "engine/GameObject.h"

namespace Oxbeam {

// Runs a camera step as stages polled by OnUpdate: wait for the target, start one glide, then wait
// for its arrival or its time limit. The camera's callback and the step share a Glide_ record,
// through which the callback reports arrival. Dropping the record on restart, end, abort or
// destruction turns a late callback into a no-op.
GuideCameraTask::~GuideCameraTask() {
  DropGlide();
}

void GuideCameraTask::DeclareFields(keel::bt::TaskFields& fields) {
  GuideTargetTask::DeclareFields(fields);
  fields.Field("offset", offset);
  fields.Field("size", size);
}

void GuideCameraTask::OnStart() {
  DropGlide();
  BeginLookup();
}

keel::bt::TaskStatus GuideCameraTask::OnUpdate() {
  using keel::bt::TaskStatus;
  if (Arrived()) return TaskStatus::Success;
  if (Overdue()) {
    Skip("the camera did not arrive");
    return TaskStatus::Success;
  }
  if (Gliding()) return TaskStatus::Running;
  if (std::optional<TaskStatus> meanwhile = AwaitTarget()) return *meanwhile;
  if (!Moves()) {
    Arrive();
    return TaskStatus::Success;
  }
  Glide([this] { Arrive(); });
  return Arrived() ? TaskStatus::Success : TaskStatus::Running;
}

keel::Vec3 GuideCameraTask::ViewPoint() const {
  keel::Vec3 p = Target() ? Target()->GetTransform().Position() : keel::Vec3{};
  return {p.x + offset.x, offset.y + CameraManager::kFollowHeight, p.z + offset.z};
}

void GuideCameraTask::Glide(std::function<void()> onArrive) {
  DropGlide();
  CameraManager* camera = GameEntry::Camera();
  auto glide = std::make_shared<Glide_>();
  glide_ = glide;
  keel::Vec3 to = ViewPoint();
  double seconds = 0;
  if (camera && camera->moveSpeed > 0)
    seconds = keel::Vec3::Distance(camera->GetTransform().Position(), to) / camera->moveSpeed;
  // With 30 units to go at moveSpeed 10 the limit is 3 + 3 = 6 real seconds from now; without a
  // camera or a positive speed only the 3 seconds of grace remain.
  due_ = Now() + seconds + kLateArrivalSeconds;
  if (!camera) return;
  // The lambda holds its own reference to the record and tests dropped before it runs onArrive,
  // because onArrive captures the step, which may be gone by then.
  camera->Move2Pos(to, size, [glide, onArrive = std::move(onArrive)] {
    if (glide->dropped) return;
    glide->arrived = true;
    if (onArrive) onArrive();
  });
}

bool GuideCameraTask::Overdue() const {
  return glide_ && !glide_->arrived && Now() > due_;
}

void GuideCameraTask::DropGlide() {
  if (glide_) glide_->dropped = true;
  glide_.reset();
}

void GuideCameraTask::OnEnd(keel::bt::TaskStatus status) {
  (void)status;
  DropGlide();
}

void GuideCameraTask::OnAbort() {
  DropGlide();
}

}  // namespace Oxbeam
