// The main screen, the common-level panel under every pop-up: so far the launchers of the reward
// offers (wallet buttons, the double-income button, the side offers that slide in from the right)
// and its watch over double income and halved times, which it ends when their time is up.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class GameObject;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

class UImain : public UIBase {
 public:
  static constexpr const char* Name = "UImain";
  // The saved flag that lets the side offers appear (set when the first stage reward is taken).
  static constexpr const char* kSideOffersFlag = "可以显示看广告获取钞票和钻石按钮了";
  // Side offers: off-screen start, their heights, the on-screen x and the slide-back x, in the
  // side-offer group's units.
  static constexpr float kOffScreenX = 600, kMoneyY = -99, kHalveY = -296, kInX = 85, kBackX = 89;
  static constexpr float kSideWaitSeconds = 300;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void Update() override;
  void ClearUIComponents() override;

  // The double-income badge and the halved-time bar; each also ends its reward once no time is
  // left, also when it ran out while the game was closed.
  void Refresh2MoneyBtn();
  void RefreshTimeHalf();

  bool isBegin2money = false;
  bool isBeginTimeHalf = false;
  bool isopenHalfUI = false;
  bool isAdplace = false;
  float GetMTime = 0, GetDTime = 0, GetTTime = 0;
  bool iswaitMtime = false, iswaitDtime = false, iswaitTtime = false;

 private:
  void Connect(const char* path, std::function<void()> action);
  void WatchDoubleIncome();
  void WatchTimeHalf();
  void PlaceSideOffers(float deltaTime);
  // Places a side button off-screen at height y and slides it in.
  void SlideIn(keel::GameObject* button, float y);
  // Slides a side button out to the right; hide: then hides it.
  void SlideOut(keel::GameObject* button, bool hide);
  void SlideBack(keel::GameObject* button);
  void OnCloseHalfUI();

  std::shared_ptr<UImainData> data_;
  keel::GameObject* doubleBadge_ = nullptr;  // Bg
  keel::Text* doubleTime_ = nullptr;         // Text_time
  keel::GameObject* timeHalfBar_ = nullptr;  // TimeHalfjdBg
  keel::Image* timeHalfFill_ = nullptr;      // TimehalfJd
  keel::GameObject* getMoney_ = nullptr;
  keel::GameObject* getDiamond_ = nullptr;
  keel::GameObject* timeHalve_ = nullptr;
};

}  // namespace Oxbeam
