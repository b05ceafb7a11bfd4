// The advertising service the game ships with: no network, the advertisements are our own
// in-game screen above every panel, and tracked events go to a JSON-lines file in the save
// folder. A rewarded advertisement counts down before it may close (closing it early is a failed
// view); an interstitial may close after a short wait; the next one of a kind is ready again a
// few seconds after the last one closed.
#pragma once

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/AdService.h"
#include "platform/AnalyticsFile.h"

namespace Oxbeam {

class AdScreen;

class LocalAdService : public AdService {
 public:
  static constexpr double kRewardedSeconds = 5;
  static constexpr double kInterstitialCloseAfter = 2;
  static constexpr double kLoadSeconds = 3;

  enum class Kind { Rewarded, Interstitial };
  // What the next rewarded advertisement does: Play as a player watches it, Complete or Fail at
  // once (the screen shows for one frame), Unready: the next readiness check says no.
  enum class NextRewarded { Play, Complete, Fail, Unready };

  // dataFolder: where analytics.jsonl is kept (empty: events are only logged).
  explicit LocalAdService(std::filesystem::path dataFolder = {});
  ~LocalAdService() override;
  LocalAdService(const LocalAdService&) = delete;
  LocalAdService& operator=(const LocalAdService&) = delete;

  bool IsRewardedReady() override;
  void ShowRewarded(const std::string& placement, std::function<void()> onCompleted,
                    std::function<void()> onFailed) override;
  bool IsInterstitialReady() override;
  void ShowInterstitial() override;
  void TrackEvent(const std::string& name) override;
  void TrackEvent(const std::string& name, const std::vector<std::string>& values) override;
  std::filesystem::path TrackedEventsFile() const override { return analytics_.Path(); }

  void SetNextRewarded(NextRewarded next) { next_ = next; }
  NextRewarded GetNextRewarded() const { return next_; }
  bool Showing() const { return screen_ != nullptr; }
  const AnalyticsFile& Analytics() const { return analytics_; }

  static const char* NextRewardedName(NextRewarded next);

 private:
  friend class AdScreen;
  static double NowSeconds();
  // True once the load time after the last advertisement of that kind has passed; a clock set
  // back never keeps an advertisement from loading.
  bool Loaded(double loadedAt) const;
  // Opens the screen; false when there is no running game to show it in.
  bool Open(Kind kind, const std::string& placement, NextRewarded script);
  // The screen closed; completed: the rewarded view was watched to the end.
  void Closed(AdScreen* screen, bool completed);
  // The screen went away with the game (the app ended): nobody is left to tell.
  void Lost(AdScreen* screen);

  AnalyticsFile analytics_;
  NextRewarded next_ = NextRewarded::Play;
  AdScreen* screen_ = nullptr;
  Kind showingKind_ = Kind::Rewarded;
  std::function<void()> onCompleted_, onFailed_;
  double rewardedLoadedAt_ = -std::numeric_limits<double>::infinity();
  double interstitialLoadedAt_ = -std::numeric_limits<double>::infinity();
};

}  // namespace Oxbeam
