// Offline bookkeeping: a stamp at most a minute old while running, written again on pause;
// the time away is measured at every return to the foreground.
#include "screens/GameManager.h"

#include <cstdio>

#include "core/EventID.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "screens/LoadingUI.h"
#include "screens/SaveProblemUI.h"

namespace Oxbeam {

void GameManager::OnSingletonInit() {
  EventLength = static_cast<int>(kAllEventIDs.size());
}

void GameManager::Launcher() {
  keel::SaveProblem problem = GetEngine().GetStore().Problem();
  seenProblem_ = problem;
  toldProblems_ |= 1u << static_cast<unsigned>(problem);
  if (SaveProblemUI::BlocksLaunch(problem)) {
    keel::Log::Error("存档无法使用,游戏不开始");
    SaveProblemUI::Show(problem, true);
    return;
  }
  keel::Log::Info("游戏开始");
  GameEntry::UI()->OpenUI<LoadingUI>(UILevel::PopUI);
}

void GameManager::Update() {
  WatchClock();
  keel::SaveProblem problem = GetEngine().GetStore().Problem();
  if (problem == seenProblem_) return;
  seenProblem_ = problem;
  // A disk that is nearly full fails and takes writes by turns: each trouble is told once a run.
  unsigned bit = 1u << static_cast<unsigned>(problem);
  if (toldProblems_ & bit) return;
  toldProblems_ |= bit;
  SaveProblemUI::Show(problem, false);
}

void GameManager::WriteOfflineStamp() {
  GameEntry::GameData()->SetDouble(UserData::OfflineDate, Platform::Now());
}

keel::Routine GameManager::ResetOfflineTime() {
  WriteOfflineStamp();
  co_await keel::Seconds{60};
  StartRoutine(kMinuteStamp, ResetOfflineTime());
}

void GameManager::OnApplicationPause(bool pause) {
  if (pause) {
    WriteOfflineStamp();
    StopRoutine(kMinuteStamp);
  } else {
    SetOfflineDate();
  }
}

void GameManager::WatchClock() {
  double now = Platform::Now();
  if (lastNow_ > 0 && Clock::SecondsBetween(now, lastNow_) > kClockSlack)
    GameEntry::Data()->ClockWentBack(Clock::SecondsBetween(now, lastNow_));
  lastNow_ = now;
}

void GameManager::SetOfflineDate() {
  double now = Platform::Now();
  double then = GameEntry::GameData()->GetDate(UserData::OfflineDate, now);
  double seconds = Clock::SecondsBetween(then, now);
  // A stamp ahead of now: the clock was set back while the game was away.
  if (-seconds > kClockSlack) GameEntry::Data()->ClockWentBack(-seconds);
  lastNow_ = now;
  GameEntry::Data()->SetoffTime(seconds);
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", seconds);
  keel::Log::Info(std::string("本次离线时长:<color=green>") + text + "秒</color>");
  StartRoutine(kMinuteStamp, ResetOfflineTime());
}

KEEL_REGISTER_COMPONENT(GameManager);

}  // namespace Oxbeam
