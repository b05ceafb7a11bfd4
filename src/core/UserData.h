// Save keys and tip texts shared by many features.
#pragma once

namespace Oxbeam {

// The guides of the game; a member's name names its completion key (UserData::GuideID and the
// name) and its script asset.
enum class GuideID : int { 新手引导 = 0 };
inline const char* GuideName(GuideID id) {
  switch (id) {
    case GuideID::新手引导:
      return "新手引导";
  }
  return "";
}

struct UserData {
  static constexpr const char* GameVersion = "GameVersion";
  static constexpr const char* Vibrate = "Vibrate";
  static constexpr const char* Language = "Language";
  // The player's display settings (PlayerSettings).
  static constexpr const char* TextSize = "TextSize";
  static constexpr const char* ColorSafe = "ColorSafe";
  static constexpr const char* ReducedMotion = "ReducedMotion";
  static constexpr const char* Money = "Money";
  static constexpr const char* MoneyLimit = "MoneyLimit";
  static constexpr const char* Diamond = "Diamond";
  // The player's level (from 1).
  static constexpr const char* UserLv = "玩家场景等级";
  static constexpr const char* WorkerNum = "WorkerNum";
  static constexpr const char* ResearcherNum = "ResearcherNum";
  // A task's completion flag is saved under this prefix and the task's ID ("TaskID1").
  static constexpr const char* TaskID = "TaskID";
  static constexpr const char* TaskStateID = "TaskStateID";
  // The current stage of the task chain (an int, from 1), and the flag set once every stage's
  // tasks are done.
  static constexpr const char* TaskStage = "任务阶段";
  static constexpr const char* AllTasksDone = "玩家的所有任务已经完成了";
  static constexpr const char* GuideID = "GuideID";
  static constexpr const char* HasRate = "HasRate";
  static constexpr const char* OfflineDate = "OfflineDate";
  // The daily and online reward calendars (RewardManager).
  static constexpr const char* CurDay = "CurDay";
  static constexpr const char* DayLoop = "DayLoop";
  static constexpr const char* CurOnline = "CurOnline";
  static constexpr const char* OnlineLoop = "OnlineLoop";
  static constexpr const char* OnlineTimes = "OnlineTimes";
  // The guide's end flag: every site's tap area is unlocked.
  static constexpr const char* AllTapAreasUnlocked = "解锁所有建筑的点击区域";
  static constexpr const char* NoMoney = "钱不够了";
  static constexpr const char* NoDiamond = "钻石不够了";
};

}  // namespace Oxbeam
