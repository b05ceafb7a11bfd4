// An advertising service for tests: records every request and plays the outcome it is told to,
// at once or when the test ends a held view.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/AdService.h"

namespace Oxbeam {

class TestAdService : public AdService {
 public:
  // Complete and Fail answer before ShowRewarded returns; Hold keeps the view open until
  // FinishHeld.
  enum class Outcome { Complete, Fail, Hold };

  struct View {
    std::string placement;
    std::function<void()> onCompleted, onFailed;
  };
  struct Tracked {
    std::string name;
    std::vector<std::string> values;
    bool operator==(const Tracked&) const = default;
  };

  bool IsRewardedReady() override { return rewardedReady; }
  void ShowRewarded(const std::string& placement, std::function<void()> onCompleted,
                    std::function<void()> onFailed) override {
    rewardedShown.push_back(placement);
    switch (outcome) {
      case Outcome::Complete:
        if (onCompleted) onCompleted();
        break;
      case Outcome::Fail:
        if (onFailed) onFailed();
        break;
      case Outcome::Hold:
        held.push_back({placement, std::move(onCompleted), std::move(onFailed)});
        break;
    }
  }
  bool IsInterstitialReady() override { return interstitialReady; }
  void ShowInterstitial() override { ++interstitialsShown; }
  void TrackEvent(const std::string& name) override { tracked.push_back({name, {}}); }
  void TrackEvent(const std::string& name, const std::vector<std::string>& values) override {
    tracked.push_back({name, values});
  }

  // Closes the oldest held view as watched to the end or not; false when none is held.
  bool FinishHeld(bool completed) {
    if (held.empty()) return false;
    View view = std::move(held.front());
    held.pop_front();
    auto& callback = completed ? view.onCompleted : view.onFailed;
    if (callback) callback();
    return true;
  }

  bool rewardedReady = true;
  bool interstitialReady = true;
  Outcome outcome = Outcome::Complete;
  std::vector<std::string> rewardedShown;
  int interstitialsShown = 0;
  std::vector<Tracked> tracked;
  std::deque<View> held;
};

}  // namespace Oxbeam
