// The save's troubles put into words for the player, and the way out of a game that cannot start.
#include "screens/SaveProblemUI.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationText.h"
#include "core/UIManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam {

// Shows a save problem in words and offers the way out that fits it. Show packs the problem and
// the launch flag into the panel's data, and OnOpen turns them into a message and a button layout.
// BlocksLaunch is the separate question of whether a problem found while opening the save stops
// the start.
void SaveProblemUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  ScreenPopup::OnInit(uiData);
  OnClick("Bg/btnPlayOn", [this] { Close(); });
  OnClick("Bg/btnQuit", [this] { Quit(); });
}

void SaveProblemUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  // Bound first, since the text and both buttons below are chosen from it.
  data_ = BindData<SaveProblemUIData>(uiData);
  ScreenPopup::OnOpen(uiData);
  if (auto* text = WidgetPart<LocalizationText>("Bg/Des"))
    text->ChangeKey(MessageKey(data_->problem, data_->atLaunch));
  // A game that never started has nothing to go on with.
  if (keel::GameObject* playOn = Widget("Bg/btnPlayOn")) playOn->SetActive(!data_->atLaunch);
  if (keel::GameObject* quit = Widget("Bg/btnQuit")) {
    keel::Vec3 at = quit->GetTransform().LocalPosition();
    // Alone at launch the button sits in the middle at x 0; in play it moves to 135 to leave room
    // for the play-on button.
    at.x = data_->atLaunch ? 0.0f : 135.0f;
    quit->GetTransform().SetLocalPosition(at);
  }
}

// Gone and Stopped do not block, nor does None.
bool SaveProblemUI::BlocksLaunch(keel::SaveProblem problem) {
  using P = keel::SaveProblem;
  return problem == P::DiskFull || problem == P::ReadOnly || problem == P::CannotOpen ||
         problem == P::Refused;
}

// The launch flag changes the wording for a full disk alone. CannotOpen and None leave the switch
// and share the last line.
const char* SaveProblemUI::MessageKey(keel::SaveProblem problem, bool atLaunch) {
  switch (problem) {
    case keel::SaveProblem::DiskFull:
      return atLaunch ? "磁盘已满，无法打开存档。请腾出空间后再启动游戏。"
                      : "磁盘已满，进度暂时无法保存。请腾出空间，游戏会继续尝试保存。";
    case keel::SaveProblem::ReadOnly:
      return "存档文件夹是只读的，进度无法保存。请检查文件夹的权限。";
    case keel::SaveProblem::Refused:
      return "这个存档来自更新版本的游戏，无法在这里游玩。请更新游戏；存档保持原样。";
    case keel::SaveProblem::Gone:
      return "存档文件已被删除，之后的进度无法保存。";
    case keel::SaveProblem::Stopped:
      return "另一个游戏接管了存档文件夹，这里的进度不再保存。";
    case keel::SaveProblem::CannotOpen:
    case keel::SaveProblem::None:
      break;
  }
  return "无法打开存档，存档保持原样。请关闭可能占用它的程序后再试。";
}

void SaveProblemUI::Show(keel::SaveProblem problem, bool atLaunch) {
  if (problem == keel::SaveProblem::None) return;
  auto data = std::make_shared<SaveProblemUIData>();
  data->problem = problem;
  data->atLaunch = atLaunch;
  GameEntry::UI()->OpenUI<SaveProblemUI>(UILevel::PopUI, data);
}

void SaveProblemUI::Quit() {
  // One quit per panel, and none once the pop-up is on its way out.
  if (quitting_ || Closing()) return;
  quitting_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  keel::Log::Info("玩家退出游戏");
  keel::Engine& engine = GetEngine();
  // Pausing comes before the quit request, the same order as in QuitConfirmUI::Quit.
  engine.SetPaused(true);
  engine.RequestQuit();
}

}  // namespace Oxbeam
