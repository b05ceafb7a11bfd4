// The screen's countdown runs in real time, so it plays the same whatever the game's speed.
#include "platform/AdScreen.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {

// Runs one advertisement view from opening to result. Play stores the service and script and wires
// the buttons; Update then ends a scripted view or counts elapsed_ up to the length set for the
// kind. Buttons and scripted endings meet in Finish, which records the result and closes the
// panel, and OnClose hands that result to the service. service_ is cleared before each report, so
// the service hears Closed or Lost, not both.
keel::GameObject* AdScreen::Child(const char* path) const {
  return GetGameObject()->Find(path);
}

void AdScreen::Show(const char* path, bool shown) const {
  if (keel::GameObject* o = Child(path)) o->SetActive(shown);
}

void AdScreen::Play(LocalAdService* service, LocalAdService::Kind kind,
                    const std::string& placement, LocalAdService::NextRewarded script) {
  service_ = service;
  kind_ = kind;
  placement_ = placement;
  script_ = script;
  bool rewarded = kind == LocalAdService::Kind::Rewarded;
  auto wire = [this](const char* path, bool completes) {
    keel::GameObject* o = Child(path);
    auto* button = o ? o->GetComponent<keel::Button>() : nullptr;
    // watched_ is read at the click, not while wiring, so closing counts as completed only once
    // the countdown has run out.
    if (button) button->onClick.AddListener([this, completes] { Finish(completes && watched_); });
    return button != nullptr;
  };
  bool closable = wire("CloseBtn", rewarded);
  wire("SkipBtn", false);
  if (!closable) {
    // A screen the player could never close would hold the game: it ends at once.
    keel::Log::Error("ads: the advertisement screen has no close button; the view fails");
    // The next Update acts on this, so the result arrives after Play has returned.
    script_ = LocalAdService::NextRewarded::Fail;
  }
  Show("CloseBtn", false);
  Show("SkipBtn", rewarded);
  Show("Countdown", true);
  Show("Card/StatusWatch", rewarded);
  Show("Card/StatusEarned", false);
  Show("Card/StatusBreak", !rewarded);
  if (keel::GameObject* number = Child("Countdown/Num"))
    countdown_ = number->GetComponent<keel::Text>();
  ShowCountdown();
}

double AdScreen::SecondsLeft() const {
  double length = kind_ == LocalAdService::Kind::Rewarded ? LocalAdService::kRewardedSeconds
                                                          : LocalAdService::kInterstitialCloseAfter;
  return elapsed_ < length ? length - elapsed_ : 0;
}

void AdScreen::ShowCountdown() {
  // Rounded up: 4.2 seconds left show as 5, and 0 appears only when the time is over.
  if (countdown_) countdown_->SetText(std::to_string(static_cast<int>(std::ceil(SecondsLeft()))));
}

void AdScreen::Update() {
  if (finished_ || !service_) return;
  switch (script_) {
    case LocalAdService::NextRewarded::Complete:
      watched_ = true;
      Finish(true);
      return;
    case LocalAdService::NextRewarded::Fail:
      Finish(false);
      return;
    case LocalAdService::NextRewarded::Play:
    case LocalAdService::NextRewarded::Unready:
      break;
  }
  // After the countdown the screen stays open until the player closes it.
  if (watched_) return;
  elapsed_ += GetEngine().GetTime().unscaledDeltaTime;
  ShowCountdown();
  if (SecondsLeft() > 0) return;
  watched_ = true;
  Show("Countdown", false);
  Show("SkipBtn", false);
  Show("CloseBtn", true);
  if (kind_ == LocalAdService::Kind::Rewarded) {
    Show("Card/StatusWatch", false);
    Show("Card/StatusEarned", true);
  }
}

void AdScreen::Finish(bool completed) {
  if (finished_) return;
  finished_ = true;
  // Set before Close because OnClose passes it on; a panel closed without Finish reports false.
  completed_ = completed;
  GetEngine().GetUI().Panels().Close(this);
}

void AdScreen::OnClose() {
  keel::UIPanel::OnClose();
  finished_ = true;
  if (LocalAdService* service = service_) {
    service_ = nullptr;
    service->Closed(this, completed_);
  }
}

void AdScreen::OnDestroy() {
  // Reached with a service only if OnClose did not run first; then neither result callback is
  // called.
  if (LocalAdService* service = service_) {
    service_ = nullptr;
    service->Lost(this);
  }
}

}  // namespace Oxbeam
