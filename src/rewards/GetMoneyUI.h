// The money offer: a watched advertisement pays six minutes of income (twenty from task stage
// 22 on), beyond the money limit.
#pragma once

#include <memory>

#include "core/UIPanelDatas.h"
#include "rewards/RewardPanelBase.h"

namespace Oxbeam {

class GetMoneyUI : public RewardPanelBase {
 public:
  static constexpr const char* Name = "GetMoneyUI";
  static constexpr int kLateStage = 22;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;

  // Minutes of income the offer pays, chosen at each opening.
  int bs = 6;

 private:
  void Grant();
  std::shared_ptr<GetMoneyUIData> data_;
};

}  // namespace Oxbeam
