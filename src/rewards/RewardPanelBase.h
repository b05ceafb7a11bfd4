// What the reward panels share: the pop-in on Bg, closing with the pop-out, and the one-shot
// claim: the first claim or completed advertisement disables every claim button, and an
// advertisement answer that comes late (after a claim, or once the panel is closing) grants
// nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/UIBase.h"
#include "rewards/AdsType.h"

namespace keel {
class Button;
class GameObject;
}  // namespace keel

namespace Oxbeam {

class RewardPanelBase : public UIBase {
 public:
  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;

  // The close action: button sound, pop-out on Bg, then the panel closes. Runs once.
  void ClosePanel();
  bool Claimed() const { return claimed_; }
  bool IsClosing() const { return closing_; }

  keel::GameObject* Bg = nullptr;

 protected:
  // Runs action on every click of the button at path; the button is returned (null, logged,
  // when the layout lacks it). Claim buttons are disabled by the first claim.
  keel::Button* OnClick(const std::string& path, std::function<void()> action,
                        bool isClaim = false);
  // Takes the claim: false when the panel already paid out or is closing.
  bool Claim();
  // Requests a rewarded view for the placement; granted runs only for a completed view that
  // finds the panel still open and, with oneShot, not yet claimed.
  void RequestAd(AdsType type, std::function<void()> granted, bool oneShot = true);
  // The button at path plays the button sound and asks for a view of the placement (see
  // RequestAd); its advertisement mark "AD" is shown.
  void OfferForAd(const std::string& path, AdsType type, std::function<void()> granted,
                  bool oneShot = true);
  void ShowAdMark(const std::string& buttonPath);
  // Money or diamonds fly to the main screen's wallet bar, with the reward sound at the end.
  void FlyReward(const std::string& icon, const std::string& bar);
  // Sets a text widget, if the layout has it.
  void SetText(const std::string& path, const std::string& text);
  virtual void OnClosing() {}

 private:
  std::vector<keel::Button*> claimButtons_;
  bool claimed_ = false;
  bool closing_ = false;
};

}  // namespace Oxbeam
