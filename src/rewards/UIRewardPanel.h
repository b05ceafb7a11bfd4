// The reward panel: the daily calendar and the online-time rewards on two tabs. The daily claim
// buttons live inside Ready, which hides once today's reward is taken.
#pragma once

#include <memory>
#include <vector>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "engine/Tween.h"

namespace keel {
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class DailyRewardItem;
class OnlineRewardItem;

class UIRewardPanel : public UIBase {
 public:
  static constexpr const char* Name = "UIRewardPanel";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  // The countdowns, the online progress and which buttons show.
  void Update() override;

  void ShowDaily();
  void ShowOnline();
  void ClaimDaily();
  void ClaimDailyDoubled();
  void ClaimOnline();
  void OnCloseClick();

  std::vector<DailyRewardItem*> DailyItems;
  DailyRewardItem* CurDailyItem = nullptr;
  std::vector<OnlineRewardItem*> OnlineItems;
  OnlineRewardItem* CurOnlineItem = nullptr;
  bool _isOnline = false;
  int cd = 0;  // 1 while an online claim is guarded against a second tap

 private:
  keel::GameObject* ShownTab() const { return _isOnline ? OnlinePanel : DailyPanel; }
  void ShowTab(bool online);

  std::shared_ptr<UIRewardPanelData> data_;
  keel::Image* Mask = nullptr;
  keel::GameObject* DailyPanel = nullptr;
  keel::GameObject* OnlinePanel = nullptr;
  keel::GameObject* Ready = nullptr;
  keel::GameObject* HasGet = nullptr;
  keel::GameObject* DailyTips = nullptr;
  keel::Text* txtCd = nullptr;
  keel::GameObject* OnlineTips = nullptr;
  keel::GameObject* btnOnlineClaim = nullptr;
  keel::GameObject* btnWait = nullptr;
  keel::Text* txtOnlineCd = nullptr;
  keel::Text* txtOnlineTimes = nullptr;
  keel::Image* Progress = nullptr;
  keel::GameObject* btnGetAll = nullptr;
  keel::TweenPtr cdTimer_;
  bool adPending_ = false;  // a doubled daily claim's advertisement is showing
};

}  // namespace Oxbeam
