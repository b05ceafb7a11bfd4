// Readiness after the load time, one screen at a time, results handed on after the screen has
// closed, and tracked events appended to the analytics file.
#include "platform/LocalAdService.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/UISystem.h"
#include "platform/AdScreen.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {

// Runs one advertisement at a time: ShowRewarded or ShowInterstitial checks the request, Open
// creates the screen and starts it, and the screen reports back through Closed or Lost. screen_ is
// the state they share; while it is set, neither kind is ready and no new view starts. The
// callbacks wait here until Closed moves out the one that applies. Tracked events take a path of
// their own, straight to the analytics file.
LocalAdService::LocalAdService(std::filesystem::path dataFolder)
    : analytics_(std::move(dataFolder)) {}

LocalAdService::~LocalAdService() {
  // Play gave the screen a pointer to this service, so a screen still open must be detached before
  // the service goes.
  if (screen_) screen_->Detach();
}

const char* LocalAdService::NextRewardedName(NextRewarded next) {
  switch (next) {
    case NextRewarded::Play:
      return "play";
    case NextRewarded::Complete:
      return "complete";
    case NextRewarded::Fail:
      return "fail";
    case NextRewarded::Unready:
      return "unready";
  }
  return "play";
}

double LocalAdService::NowSeconds() {
  return static_cast<double>(Clock::ToMilliseconds(Platform::Now())) / 1000.0;
}

bool LocalAdService::Loaded(double loadedAt) const {
  double now = NowSeconds();
  // loadedAt is set at most kLoadSeconds ahead, so a larger gap means the clock went back: with
  // loadedAt 103 and the clock now at 50, 53 > 3 counts as loaded. The initial minus infinity
  // passes the first test.
  return now >= loadedAt || loadedAt - now > kLoadSeconds;
}

bool LocalAdService::IsRewardedReady() {
  // One check uses the script up, even while a screen is showing; the check after it gives the
  // real state.
  if (next_ == NextRewarded::Unready) {
    next_ = NextRewarded::Play;
    return false;
  }
  return !screen_ && Loaded(rewardedLoadedAt_);
}

bool LocalAdService::IsInterstitialReady() {
  return !screen_ && Loaded(interstitialLoadedAt_);
}

bool LocalAdService::Open(Kind kind, const std::string& placement, NextRewarded script) {
  keel::Engine* engine = keel::Engine::TryCurrent();
  if (!engine) return false;
  AdScreen* screen = engine->GetUI().Panels().Open<AdScreen>(keel::UILevel::Overlay);
  if (!screen) return false;
  // Set before Play, because Closed and Lost ignore a screen that is not screen_, and Closed picks
  // the load time by showingKind_.
  screen_ = screen;
  showingKind_ = kind;
  screen->Play(this, kind, placement, script);
  return true;
}

void LocalAdService::ShowRewarded(const std::string& placement, std::function<void()> onCompleted,
                                  std::function<void()> onFailed) {
  std::string refused;
  if (placement.empty())
    refused = "a rewarded advertisement without a placement";
  else if (screen_)
    refused = "another advertisement is still showing";
  else if (!Loaded(rewardedLoadedAt_))
    refused = "the next rewarded advertisement is still loading";
  // A request uses the script up even when it is refused. Unready concerns only the readiness
  // check, so here it plays normally.
  NextRewarded script = next_ == NextRewarded::Unready ? NextRewarded::Play : next_;
  next_ = NextRewarded::Play;
  if (refused.empty()) {
    onCompleted_ = std::move(onCompleted);
    onFailed_ = std::move(onFailed);
    if (Open(Kind::Rewarded, placement, script)) return;
    // The callback was handed to the screen that never opened: take it back to tell the caller.
    onFailed = std::move(onFailed_);
    onCompleted_ = nullptr;
    onFailed_ = nullptr;
    refused = "no game is running to show it in";
  }
  keel::Log::Warning("ads: " + refused + " (" + placement + "), the view failed");
  // A refusal answers before ShowRewarded returns, so callers must expect onFailed inside their
  // own call.
  if (onFailed) onFailed();
}

void LocalAdService::ShowInterstitial() {
  if (screen_ || !Loaded(interstitialLoadedAt_)) {
    keel::Log::Warning("ads: no interstitial is ready");
    return;
  }
  onCompleted_ = nullptr;
  onFailed_ = nullptr;
  Open(Kind::Interstitial, "", NextRewarded::Play);
}

void LocalAdService::Closed(AdScreen* screen, bool completed) {
  // After the first report screen_ is null, so a second one from the same screen neither restarts
  // the load time nor calls back again.
  if (screen != screen_) return;
  screen_ = nullptr;
  double& loadedAt = showingKind_ == Kind::Rewarded ? rewardedLoadedAt_ : interstitialLoadedAt_;
  // Only the kind that closed has to load again: an interstitial closed at 200 is ready from 203,
  // while the rewarded time stays as it was.
  loadedAt = NowSeconds() + kLoadSeconds;
  // Taken out first: a result may ask for the next advertisement at once.
  std::function<void()> done = std::move(completed ? onCompleted_ : onFailed_);
  onCompleted_ = nullptr;
  onFailed_ = nullptr;
  if (done) done();
}

void LocalAdService::Lost(AdScreen* screen) {
  if (screen != screen_) return;
  screen_ = nullptr;
  onCompleted_ = nullptr;
  onFailed_ = nullptr;
}

void LocalAdService::TrackEvent(const std::string& name) {
  TrackEvent(name, {});
}

void LocalAdService::TrackEvent(const std::string& name, const std::vector<std::string>& values) {
  analytics_.Append(Clock::Format(Platform::Now()), name, values);
}

}  // namespace Oxbeam
