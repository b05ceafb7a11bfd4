// The stage reward panel: the diamonds of a finished task stage, claimed plainly or doubled by a
// watched advertisement. One claim per stage: the first claim (or completed advertisement) pays
// and moves the chain on, later taps and late advertisement results pay nothing.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class TaskRewardUI : public UIBase {
 public:
  static constexpr const char* Name = "TaskRewardUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;

  // The plain claim.
  void GetReward();
  // The claim doubled by an advertisement.
  void GetReward2();

  double DiamondNum = 0;
  // The stage whose chest this is.
  int StateNum = 0;

 private:
  // Pays multiplier x DiamondNum once, moves the chain on, then closes.
  void Pay(int multiplier);
  void Close();

  std::shared_ptr<TaskRewardUIData> data_;
  keel::Image* Mask = nullptr;
  keel::GameObject* Bg = nullptr;
  keel::Text* txtNum = nullptr;
  bool paid_ = false;
  bool valid_ = false;  // opened on a stage whose chest can be paid
  bool adPending_ = false;
};

}  // namespace Oxbeam
