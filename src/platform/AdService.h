// The advertising and analytics service as the game's ads back-end sees it: readiness and display
// of rewarded and interstitial advertisements, and custom-event tracking.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Oxbeam {

class AdService {
 public:
  virtual ~AdService() = default;

  virtual bool IsRewardedReady() = 0;
  // Shows a rewarded advertisement for the placement. One of the callbacks runs when it closes:
  // onCompleted when it was watched to the end, onFailed in every other case. A service may call
  // before returning or frames later; callers must not rely on either.
  virtual void ShowRewarded(const std::string& placement, std::function<void()> onCompleted,
                            std::function<void()> onFailed) = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial() = 0;
  // One custom event, by name alone or with an ordered list of values.
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackEvent(const std::string& name, const std::vector<std::string>& values) = 0;
  // The file the tracked events are kept in, for a developer to take away (empty: a service
  // that keeps them nowhere a player can reach).
  virtual std::filesystem::path TrackedEventsFile() const { return {}; }
};

}  // namespace Oxbeam
