// The walk through the agent's own mover and arrival check, then the event.
#include "guide/actions/Seek.h"

#include <any>
#include <array>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/TaskFields.h"
#include "factory/PointManager.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {
namespace {

using EventMember = std::pair<const char*, Oxbeam::EventID>;

// Sends an agent walking to a path point and learns of its arrival through a shared Walk record:
// the callback given to SetPos sets reached, and OnUpdate polls it, sends the event and succeeds.
// Drop marks the record and lets go of it, so a callback that comes after a restart, end, abort or
// destruction changes nothing. The name table behind the EventID field is built once, on first
// use.
const std::array<EventMember, kAllEventIDs.size()>& EventMembers() {
  static const auto members = [] {
    std::array<EventMember, kAllEventIDs.size()> table{};
    for (std::size_t i = 0; i < kAllEventIDs.size(); ++i)
      table[i] = {EventName(kAllEventIDs[i]).data(), kAllEventIDs[i]};
    return table;
  }();
  return members;
}

}  // namespace

Seek::~Seek() {
  Drop();
}

void Seek::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("TargetId", TargetId, keel::bt::Need::Required);
  fields.Enum("PathRange", PathRange,
              {{"All", Oxbeam::PathRange::All},
               {"外围", Oxbeam::PathRange::外围},
               {"室内", Oxbeam::PathRange::室内}});
  fields.Enum("EventID", EventID, std::span<const EventMember>(EventMembers()));
  fields.Field("Params", Params);
  fields.Field("agent", agent);
}

void Seek::OnStart() {
  Drop();
  AIComponent* who = agent.Agent();
  if (!who && Owner()) who = Owner()->GetComponent<AIComponent>();
  // OnStart cannot return a status, so the missing agent is remembered here and OnUpdate turns it
  // into Failure.
  noAgent_ = !who;
  if (noAgent_) {
    keel::Log::Error("不存在AIComponent组建，无法使用Seek行为");
    return;
  }
  auto walk = std::make_shared<Walk>();
  walk_ = walk;
  PointNode* node = GameEntry::Point() ? GameEntry::Point()->FindNode(TargetId) : nullptr;
  // The callback captures the record and not the step, so it may run after the step is destroyed.
  who->SetPos(node, PathRange, [walk] {
    if (!walk->dropped) walk->reached = true;
  });
}

keel::bt::TaskStatus Seek::OnUpdate() {
  using keel::bt::TaskStatus;
  if (noAgent_) return TaskStatus::Failure;
  if (!walk_ || !walk_->reached) return TaskStatus::Running;
  // The event is sent from the tick and not from the callback, so a walk dropped between arrival
  // and this update sends nothing.
  if (EventID != Oxbeam::EventID::None) {
    EventParams params(Params.begin(), Params.end());
    GameEntry::Event()->Send(EventID, params);
  }
  return TaskStatus::Success;
}

void Seek::Drop() {
  if (walk_) walk_->dropped = true;
  walk_.reset();
}

void Seek::OnEnd(keel::bt::TaskStatus status) {
  (void)status;
  Drop();
}

void Seek::OnAbort() {
  Drop();
}

OXBEAM_REGISTER_GUIDE_ACTION(Seek);

}  // namespace Oxbeam
