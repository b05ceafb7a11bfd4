// Step of a script that runs on an agent: the agent walks to the path point TargetId over the
// roads PathRange allows; on arrival the event EventID (none: nothing) is sent with Params.
// The agent is the one the "agent" variable holds when the script binds it, else the agent
// component of the object the script runs on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/EventID.h"
#include "engine/bt/Task.h"
#include "factory/AIComponent.h"
#include "guide/SharedAI.h"

namespace Oxbeam {

class Seek : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;
  ~Seek() override;

  std::string TargetId;
  Oxbeam::PathRange PathRange = Oxbeam::PathRange::All;
  Oxbeam::EventID EventID = Oxbeam::EventID::None;
  std::vector<std::string> Params;
  SharedAI agent;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  void OnEnd(keel::bt::TaskStatus status) override;
  void OnAbort() override;

 private:
  struct Walk {
    bool reached = false;
    bool dropped = false;
  };
  void Drop();

  std::shared_ptr<Walk> walk_;
  bool noAgent_ = false;
};

}  // namespace Oxbeam
