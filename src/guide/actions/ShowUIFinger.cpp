// Resolving the operation, placing the finger, lifting an interface target and putting it back.
#include "guide/actions/ShowUIFinger.h"

#include <cmath>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/bt/OperationRegistry.h"
#include "engine/bt/TaskFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/UISystem.h"
#include "guide/UIFinger.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {
namespace {

// Points the guide's finger at a target and waits until the finger panel closes. Updates first
// look for the target, then wait for a widget to stop moving, and then Point binds the optional
// operation and opens the panel with it as the tap callback. For the UIItem mask, Lift also raises
// the target's sorting order and passes its button clicks on to the finger; Release undoes both.
// Target and finger can each vanish early, so their alive tokens are checked before the saved
// pointers are used.
bool IsWidget(keel::GameObject* object) {
  return object->GetComponent<keel::RectTransform>() != nullptr;
}

// A widget's place on the interface root's plane (its centre), a scene object's world position.
keel::Vec3 PositionOf(keel::GameObject* target) {
  if (!IsWidget(target)) return target->GetTransform().Position();
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  keel::Vec2 root = ui.ScreenToRootPoint(ui.ScreenRectOf(target).Center());
  return {root.x, root.y, 0};
}

}  // namespace

void ShowUIFinger::DeclareFields(keel::bt::TaskFields& fields) {
  GuideTargetTask::DeclareFields(fields);
  fields.Enum("maskType", maskType,
              {{"None", UIFingerType::None},
               {"Mask", UIFingerType::Mask},
               {"UIItem", UIFingerType::UIItem}});
  fields.Field("offset", offset);
  fields.Field("isWorldPoint", isWorldPoint);
  fields.Field("className", className);
  fields.Field("apiName", apiName);
  fields.Field("clickTimes", clickTimes);
}

void ShowUIFinger::OnStart() {
  // Puts back whatever an earlier run lifted and clears finger_, which OnUpdate reads as the sign
  // that pointing has begun.
  Release();
  BeginLookup();
  lastCentre_.reset();
  restSince_ = Now();
}

bool ShowUIFinger::Pointing() const {
  return finger_ && fingerAlive_ && *fingerAlive_ && !finger_->IsClosed();
}

keel::bt::TaskStatus ShowUIFinger::OnUpdate() {
  using keel::bt::TaskStatus;
  // Once a finger has been opened, its closing ends the step, whatever closed it; the target is
  // not looked up again.
  if (finger_) return Pointing() ? TaskStatus::Running : TaskStatus::Success;
  if (std::optional<TaskStatus> meanwhile = AwaitTarget()) return *meanwhile;
  if (!AtRest(Target())) return TaskStatus::Running;
  if (!Point(Target())) return TaskStatus::Success;
  return Pointing() ? TaskStatus::Running : TaskStatus::Success;
}

bool ShowUIFinger::AtRest(keel::GameObject* target) {
  if (!IsWidget(target)) return true;
  keel::Vec2 centre = keel::Engine::Current().GetUI().ScreenRectOf(target).Center();
  // The first call has no earlier centre, so a widget normally needs two updates. A centre that
  // goes from 100 to 100.3 on both axes counts as still, one that goes to 100.6 on either does
  // not.
  bool still = lastCentre_ && std::abs(centre.x - lastCentre_->x) < 0.5f &&
               std::abs(centre.y - lastCentre_->y) < 0.5f;
  lastCentre_ = centre;
  // A widget that keeps moving is accepted anyway after 10 real seconds. They count from OnStart,
  // so time spent finding the target is included.
  return still || Now() - restSince_ > kMissingTargetSeconds;
}

bool ShowUIFinger::Point(keel::GameObject* target) {
  std::function<void()> operation;
  // One of the two names is enough to ask for a binding; with both empty the finger opens without
  // an operation.
  if (!className.empty() || !apiName.empty()) {
    keel::bt::OperationRegistry::Binding binding =
        keel::bt::OperationRegistry::Default().Bind(className, apiName, target);
    switch (binding.lookup) {
      case keel::bt::OperationRegistry::Lookup::NoClass:
        keel::Log::Error("不存在名为:" + className + "的类");
        break;
      case keel::bt::OperationRegistry::Lookup::NoOperation:
        keel::Log::Error(className + "中不存在名为:" + apiName + "的接口");
        break;
      case keel::bt::OperationRegistry::Lookup::NoComponent:
        keel::Log::Error("不存在包含" + className + "的对象");
        break;
      case keel::bt::OperationRegistry::Lookup::Found:
        operation = binding.call;
        break;
    }
    // A failed lookup ends here, before a panel is opened or the target lifted, so a skipped step
    // leaves nothing to undo.
    if (!operation) {
      Skip("its operation cannot be called");
      return false;
    }
  }
  UIManager* ui = GameEntry::UI();
  // A finger still up from a step that was cut short gives way to this one.
  if (UIFinger* old = ui->GetUI<UIFinger>()) ui->CloseUI(old);
  auto data = std::make_shared<UIFingerData>();
  data->Pos = PositionOf(target);
  data->Offset = {offset.x, offset.y, 0};
  data->ClickTimes = clickTimes;
  // PositionOf gives a widget's place on the interface root, so for a widget the script's
  // isWorldPoint is overruled.
  data->IsWorldPoint = isWorldPoint && !IsWidget(target);
  data->MaskType = maskType;
  data->OnClick = operation;
  finger_ = ui->OpenUI<UIFinger>(UILevel::CanvasPanel, data);
  if (!finger_) {
    keel::Log::Error("guide step " + Describe() + ": the finger cannot open");
    MarkStepSkipped(*this);
    return false;
  }
  fingerAlive_ = finger_->AliveToken();
  // Lifting comes after the panel has opened because the click listener captures finger_.
  if (maskType == UIFingerType::UIItem) Lift(target);
  return true;
}

void ShowUIFinger::Lift(keel::GameObject* target) {
  targetAlive_ = target->AliveToken();
  lifted_ = target->GetComponent<keel::SortingOrder>();
  // Tells Release whether to destroy the component it added or to give an existing one its old
  // order back.
  addedOrder_ = !lifted_;
  if (addedOrder_) lifted_ = target->AddComponent<keel::SortingOrder>();
  oldOrder_ = lifted_->sortingOrder;
  lifted_->sortingOrder = UIFinger::kLiftedOrder;
  button_ = target->GetComponent<keel::Button>();
  // A target without a button is still drawn on top, but its taps are not passed to the finger.
  if (!button_) return;
  UIFinger* finger = finger_;
  listener_ = button_->onClick.AddListener(finger, [finger] { finger->OnFingerClick(); });
}

// The target goes back to its own drawing order and loses the step's listener.
void ShowUIFinger::Release() {
  // If the target is gone, the pointers to its components are cleared without being followed.
  if (targetAlive_ && *targetAlive_) {
    if (button_) button_->onClick.RemoveListener(listener_);
    if (lifted_ && addedOrder_)
      lifted_->GetScene().Destroy(lifted_);
    else if (lifted_)
      lifted_->sortingOrder = oldOrder_;
  }
  lifted_ = nullptr;
  button_ = nullptr;
  targetAlive_.reset();
  finger_ = nullptr;
  fingerAlive_.reset();
}

void ShowUIFinger::OnEnd(keel::bt::TaskStatus status) {
  (void)status;
  Release();
}

void ShowUIFinger::OnAbort() {
  // An abort can come while the finger is still up, whereas OnUpdate succeeds only with the finger
  // closed or not opened. The closing must precede Release, which clears finger_.
  if (Pointing()) GameEntry::UI()->CloseUI(finger_);
  Release();
}

OXBEAM_REGISTER_GUIDE_ACTION(ShowUIFinger);

}  // namespace Oxbeam
