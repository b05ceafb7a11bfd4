// Advertisement answers are checked against the panel's life before anything is granted.
#include "rewards/RewardPanelBase.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Bound.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Gives reward panels their opening and closing animation and a claim that succeeds once. Plain
// buttons call Claim themselves, while advertisement buttons go through OfferForAd to RequestAd,
// which checks the panel again when the answer arrives. Both ways share claimed_, closing_ and the
// list of claim buttons. OnInit has to run before OnOpen, because it finds the Bg that gets
// animated.
void RewardPanelBase::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  Bg = Widget("Bg");
  OnClick("Bg/CloseBtn", [this] { ClosePanel(); });
}

void RewardPanelBase::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScale(Bg);
}

// With Bg forgotten, a later ClosePanel skips the pop-out and closes at once.
void RewardPanelBase::ClearUIComponents() {
  Bg = nullptr;
  claimButtons_.clear();
}

keel::Button* RewardPanelBase::OnClick(const std::string& path, std::function<void()> action,
                                       bool isClaim) {
  keel::GameObject* object = Widget(path);
  auto* button = object ? object->GetComponent<keel::Button>() : nullptr;
  if (!button) {
    if (object) keel::Log::Error(PanelName() + ": " + path + " is no button");
    return nullptr;
  }
  button->onClick.AddListener(std::move(action));
  if (isClaim) claimButtons_.push_back(button);
  return button;
}

bool RewardPanelBase::Claim() {
  // A closing panel refuses as well, so a tap during the pop-out pays nothing.
  if (claimed_ || closing_) return false;
  claimed_ = true;
  for (keel::Button* button : claimButtons_) button->interactable = false;
  return true;
}

void RewardPanelBase::RequestAd(AdsType type, std::function<void()> granted, bool oneShot) {
  // The name is copied in and not read through this, so the message needs no living panel.
  auto closed = [panel = PanelName()](bool completed) {
    if (completed)
      keel::Log::Warning(panel +
                         ": the advertisement finished after the panel closed; nothing "
                         "is granted");
  };
  auto answer = [this, closed, granted, oneShot](bool completed) {
    if (!completed) return;
    if (closing_ || IsClosed()) {
      closed(completed);
      return;
    }
    // Without oneShot no claim is taken, and each completed view grants again.
    if (oneShot && !Claim()) {
      keel::Log::Warning(PanelName() + ": the reward was already taken; nothing more is granted");
      return;
    }
    granted();
  };
  GameEntry::SDK()->ShowRewardAds(type, keel::Bound(this, answer, closed));
}

void RewardPanelBase::OfferForAd(const std::string& path, AdsType type,
                                 std::function<void()> granted, bool oneShot) {
  OnClick(
      path,
      [this, type, granted, oneShot] {
        GameEntry::Audio()->PlaySound("TX_Sn_button");
        RequestAd(type, granted, oneShot);
      },
      oneShot);
  // The mark is shown even when the path has no button to listen to.
  ShowAdMark(path);
}

void RewardPanelBase::ShowAdMark(const std::string& buttonPath) {
  if (keel::GameObject* mark = Widget(buttonPath + "/AD")) mark->SetActive(true);
}

void RewardPanelBase::FlyReward(const std::string& icon, const std::string& bar) {
  keel::GameObject* target = GetScene().Find(bar);
  GameEntry::Util()->DoRewardAnim(icon, target, [] {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound("TX_Sn_rewardGet");
  });
}

void RewardPanelBase::SetText(const std::string& path, const std::string& text) {
  keel::GameObject* object = Widget(path);
  if (auto* label = object ? object->GetComponent<keel::Text>() : nullptr) label->SetText(text);
}

void RewardPanelBase::ClosePanel() {
  if (closing_ || IsClosed()) return;
  // Set before anything else, so a second call returns above and OnClosing runs once.
  closing_ = true;
  for (keel::Button* button : claimButtons_) button->interactable = false;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  OnClosing();
  // Runs only after the pop-out, by which time something else may have closed the panel; hence the
  // second IsClosed check.
  auto close = keel::Bound(this, [this] {
    if (!IsClosed()) GameEntry::UI()->CloseUI(this);
  });
  if (!Bg) {
    close();
    return;
  }
  GameEntry::Util()->DoHide(Bg)->OnComplete(close);
}

}  // namespace Oxbeam
