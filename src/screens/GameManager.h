// Hands over from start-up to the loading panel and keeps the offline-time bookkeeping.
#pragma once

#include "core/MonoSingleton.h"
#include "engine/Routine.h"
#include "engine/Store.h"

namespace Oxbeam {

class GameManager : public MonoSingleton<GameManager> {
 public:
  void OnSingletonInit() override;

  // Called once when the scene has been created: opens the loading panel, or, when the save
  // cannot be played or written, says so instead of starting a game.
  void Launcher();
  // Tells the player once when the save stops being written during play.
  void Update() override;
  // Measures how long the player was away and restarts the minute stamp.
  void SetOfflineDate();

  void OnApplicationPause(bool pause) override;

  // Number of members of EventID; the event-aware bases size their subscriptions with it.
  int EventLength = 0;
  // Set when the loading panel closes while the guide is not finished; the guide starts on it.
  bool isBeginGame = false;

  static constexpr const char* kMinuteStamp = "ResetOfflineTime";

 private:
  // Writes "now" to the offline stamp every minute of game time while the game runs.
  keel::Routine ResetOfflineTime();
  void WriteOfflineStamp();

  // Sees the wall clock go back between frames (more than a little: a clock that is synced
  // wobbles) and lets the running timers keep what they had left.
  void WatchClock();
  static constexpr double kClockSlack = 2;
  double lastNow_ = 0;

  keel::SaveProblem seenProblem_ = keel::SaveProblem::None;
  unsigned toldProblems_ = 1;  // a bit per problem told this run (none needs no telling)
};

}  // namespace Oxbeam
