// Guide step: the dialog shows each message of Key in turn; the player taps through them and
// the dialog closes after the last. While it waits the game stands still (pause, on unless the
// script says false), so what a message speaks of is still there when it is read.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/bt/Task.h"

namespace Oxbeam {

class UIDialog;

class ShowDialog : public keel::bt::Task {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  std::vector<std::string> Key;
  bool pause = true;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  void OnEnd(keel::bt::TaskStatus status) override;
  void OnAbort() override;

 private:
  UIDialog* Dialog() const;
  void Close();
  void Pause();
  void Resume();

  std::size_t shown_ = 0;
  UIDialog* dialog_ = nullptr;
  std::shared_ptr<const bool> alive_;
  bool paused_ = false;
  double resumeScale_ = 1;  // the time scale the game had before the dialog
};

}  // namespace Oxbeam
