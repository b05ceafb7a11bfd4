// The task panel: the current stage's tasks (claimable first, then open, then claimed), the
// stage's progress and its chest, which pays once every task of the stage is claimed.
#pragma once

#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "data/TaskData.h"

namespace keel {
class Animator;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class TaskItemUI;

class UITask : public UIBase {
 public:
  static constexpr const char* Name = "UITask";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void DoEvent(EventID eventID, const EventParams& param) override;

  // Rebuilds the rows and the chest and progress.
  void RefreshUI();
  // The chest: the stage reward once every task is claimed, otherwise a preview of it.
  void ShowRewardTips();
  // The close button.
  void OnCloseClick();
  // A row's claim went through.
  void RefreshJd();
  // Closes without the slide (a go-to leaves the panel at once).
  void CloseNow();

  int StateNum = 1;
  std::vector<TaskData> taskDatas;
  int completeCount = 0;
  std::vector<TaskItemUI*> items;

 private:
  void LoadStage();
  void RefreshChest();
  void ReturnRows();
  TaskItemUI* TakeRow();
  // Slides the background down and closes; a second request while it slides is ignored.
  void Close();

  std::shared_ptr<UITaskData> data_;
  keel::GameObject* Bg = nullptr;
  keel::GameObject* Content = nullptr;
  keel::GameObject* btnBox = nullptr;
  keel::Animator* Chest = nullptr;
  keel::GameObject* Tips = nullptr;
  keel::Text* txtTipsDiamond = nullptr;
  keel::Text* txtProgress = nullptr;
  keel::Image* Progress = nullptr;
  keel::Text* txtStage = nullptr;
  bool halfOpen_ = false;  // openHalfUI was sent, CloseHalfUI follows at the close
};

}  // namespace Oxbeam
