// Guide step: the finger points at the target until it has been tapped clickTimes times; each
// tap calls the named operation (className.apiName) on the target's component of that class.
//
// maskType UIItem points at an interface element: it is lifted above the guide's masks (drawn
// and hit-tested there) and a tap on it does what it always does and counts as a finger tap;
// the hand lets presses through to it. Without a className the taps call nothing but count.
//
// A class, operation or component that does not exist is logged with the script's names and
// the step finishes without pointing, as it does when the target stays missing.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/UIPanelDatas.h"
#include "engine/Vector.h"
#include "guide/actions/GuideTargetTask.h"

namespace keel {
class Button;
class SortingOrder;
}  // namespace keel

namespace Oxbeam {

class UIFinger;

class ShowUIFinger : public GuideTargetTask {
 public:
  void DeclareFields(keel::bt::TaskFields& fields) override;

  UIFingerType maskType = UIFingerType::Mask;
  keel::Vec2 offset{};
  bool isWorldPoint = false;
  std::string className;
  std::string apiName;
  int clickTimes = 1;

 protected:
  void OnStart() override;
  keel::bt::TaskStatus OnUpdate() override;
  void OnEnd(keel::bt::TaskStatus status) override;
  void OnAbort() override;

 private:
  // Opens the finger on the target; false (logged) when the operation cannot be found.
  bool Point(keel::GameObject* target);
  bool Pointing() const;
  // An interface element is pointed at once it has come to rest (a pop-up scales in first):
  // its centre is where it was at the last tick. One that never rests is pointed at anyway
  // after kMissingTargetSeconds.
  bool AtRest(keel::GameObject* target);
  void Lift(keel::GameObject* target);
  void Release();

  std::optional<keel::Vec2> lastCentre_;
  double restSince_ = 0;
  UIFinger* finger_ = nullptr;
  std::shared_ptr<const bool> fingerAlive_;
  // The lifted interface element: its sorting order (added by the step or raised from old) and
  // the listener on its button.
  keel::SortingOrder* lifted_ = nullptr;
  bool addedOrder_ = false;
  int oldOrder_ = 0;
  keel::Button* button_ = nullptr;
  int listener_ = 0;
  std::shared_ptr<const bool> targetAlive_;
};

}  // namespace Oxbeam
