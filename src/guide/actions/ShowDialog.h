// Guide step: the dialog shows each message of Key in turn; the player taps through them and
// the dialog closes after the last.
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

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  void OnAbort() override;

 private:
  UIDialog* Dialog() const;
  void Close();

  std::size_t shown_ = 0;
  UIDialog* dialog_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace Oxbeam
