// One message per tap-through; a dialog closed by anything else ends the step too.
#include "guide/actions/ShowDialog.h"

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UIPanelDatas.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/bt/TaskFields.h"
#include "guide/UIDialog.h"
#include "guide/actions/GuideAction.h"

namespace Oxbeam {

// Leads the player through a list of messages in one dialog panel, reusing an open one if there is
// one, and can hold the time scale at 0 meanwhile. OnUpdate polls the dialog's CanNext to move
// shown_, the index of the message on screen. The panel may close on its own, so after OnStart it
// is reached through Dialog, which checks that it still lives. The time scale comes back in OnEnd
// or OnAbort, not when the dialog closes.
void ShowDialog::DeclareFields(keel::bt::TaskFields& fields) {
  fields.Field("Key", Key, keel::bt::Need::Required);
  fields.Field("pause", pause);
}

void ShowDialog::OnStart() {
  shown_ = 0;
  dialog_ = nullptr;
  alive_.reset();
  if (Key.empty()) return;
  // A dialog left open by an earlier step shows this step's first message.
  if (UIDialog* open = GameEntry::UI()->GetUI<UIDialog>(); open && !open->IsClosed()) {
    open->ShowMsg(Key.front());
    dialog_ = open;
  } else {
    auto data = std::make_shared<UIDialogData>();
    data->Key = Key.front();
    dialog_ = GameEntry::UI()->OpenUI<UIDialog>(UILevel::CanvasPanel, data);
  }
  if (dialog_) alive_ = dialog_->AliveToken();
  if (dialog_ && pause) Pause();
}

void ShowDialog::Pause() {
  keel::Engine& engine = keel::Engine::Current();
  resumeScale_ = engine.GetTime().timeScale;
  engine.SetTimeScale(0);
  paused_ = true;
}

void ShowDialog::Resume() {
  if (!paused_) return;
  paused_ = false;
  // The engine may already be gone when a step ends, and then there is nothing to restore.
  keel::Engine* engine = keel::Engine::TryCurrent();
  // A scale another step set meanwhile is left alone.
  if (engine && engine->GetTime().timeScale == 0) engine->SetTimeScale(resumeScale_);
}

void ShowDialog::OnEnd(keel::bt::TaskStatus status) {
  (void)status;
  Resume();
}

UIDialog* ShowDialog::Dialog() const {
  // The alive token is read before IsClosed because dialog_ may point to a destroyed panel.
  return dialog_ && alive_ && *alive_ && !dialog_->IsClosed() ? dialog_ : nullptr;
}

keel::bt::TaskStatus ShowDialog::OnUpdate() {
  using keel::bt::TaskStatus;
  UIDialog* dialog = Dialog();
  if (!dialog) {
    if (Key.empty())
      keel::Log::Warning("guide step " + Describe() + " has no message to show");
    else if (!dialog_)
      keel::Log::Error("guide step " + Describe() + ": the dialog cannot open");
    return TaskStatus::Success;
  }
  if (!dialog->CanNext) return TaskStatus::Running;
  // With three messages shown_ goes 0, 1, 2; the next advance makes it 3, which is past the list,
  // and the dialog closes.
  if (++shown_ < Key.size()) {
    dialog->ShowMsg(Key[shown_]);
    return TaskStatus::Running;
  }
  Close();
  return TaskStatus::Success;
}

void ShowDialog::OnAbort() {
  Close();
  Resume();
}

void ShowDialog::Close() {
  if (UIDialog* dialog = Dialog()) GameEntry::UI()->CloseUI(dialog);
  dialog_ = nullptr;
  alive_.reset();
}

OXBEAM_REGISTER_GUIDE_ACTION(ShowDialog);

}  // namespace Oxbeam
