// The base of the guide's camera steps: the camera glides to the point above the target (the
// target's ground position plus offset, at the height the camera keeps when following) and
// narrows or widens its view to size on the way.
#pragma once

#include <functional>
#include <memory>

#include "engine/Vector.h"
#include "guide/actions/GuideTargetTask.h"

namespace Oxbeam {

class GuideCameraTask : public GuideTargetTask {
 public:
  // A move that has not arrived this long after it should have was taken over by another
  // move; the step then goes on without it.
  static constexpr double kLateArrivalSeconds = 3;

  ~GuideCameraTask() override;
  void DeclareFields(keel::bt::TaskFields& fields) override;

 protected:
  // Finds the target, glides to it (where the step moves) and finishes on arrival; Arrive runs
  // once the camera is there, or at once for a step that does not move.
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  virtual bool Moves() const { return true; }
  virtual void Arrive() {}

  // Where the camera looks at the target from.
  keel::Vec3 ViewPoint() const;
  // Starts the glide; onArrive runs once it arrives, unless the step has ended by then.
  void Glide(std::function<void()> onArrive);
  bool Gliding() const { return glide_ != nullptr; }
  bool Arrived() const { return glide_ && glide_->arrived; }
  bool Overdue() const;
  // Forgets the glide: its arrival does nothing any more. Call it when the step ends.
  void DropGlide();
  void OnEnd(keel::bt::TaskStatus status) override;
  void OnAbort() override;

  keel::Vec3 offset{};
  float size = 20;

 private:
  struct Glide_ {
    bool arrived = false;
    bool dropped = false;
  };
  std::shared_ptr<Glide_> glide_;
  double due_ = 0;
};

}  // namespace Oxbeam
