// The two reward calendars: the seven-day daily reward (one claim a calendar day, doubled by an
// advertisement) and the four online-time rewards of each day, with the day's rollover at
// midnight and the count of seconds played today. Claims announce their reward with AddReward,
// which the manager credits to the wallet.
#pragma once

#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "core/UserData.h"
#include "data/DailyRewardData.h"
#include "data/OnlineRewardData.h"
#include "data/RewardData.h"

namespace Oxbeam {

class RewardManager : public MonoSingleton<RewardManager, ComponentEx> {
 public:
  static constexpr int kDays = 7;
  static constexpr int kOnlineSlots = 4;
  // Save keys of the calendars' counters.
  static constexpr const char* kCurDay = UserData::CurDay;
  static constexpr const char* kDayLoop = UserData::DayLoop;
  static constexpr const char* kCurOnline = UserData::CurOnline;
  static constexpr const char* kOnlineLoop = UserData::OnlineLoop;
  static constexpr const char* kOnlineTimes = UserData::OnlineTimes;

  // The online rows, the day check, then the online counter.
  void OnSingletonInit() override;
  // Time left of the counted day; from midnight on, the rollover.
  void Update() override;
  // AddReward: kind 1 diamonds, kind 2 money (within the money limit).
  void DoEvent(EventID eventID, const EventParams& param) override;

  // Rolls the calendars over when the current date lies past the counted day. A clock set back
  // to an earlier date rolls nothing over (logged), so no day is paid twice.
  void CheckIsNewDay();

  // The variant of a row's rewards that the loop counter chooses.
  RewardData GetDailyRewardData(const DailyRewardData& data);
  RewardData GetOnlineRewardData(const OnlineRewardData& data);
  bool CheckHasGetDailyReward(const std::string& id) const;
  bool CheckHasGetOnlineReward(const std::string& id) const;
  bool CheckCanGetOnlineReward(const std::string& id) const;
  // Takes today's daily slot (isAds doubles it); false (logged) when today's is already taken.
  bool GetDailyReward(const RewardData& data, bool isAds);
  // Takes the next online slot; false (logged) when it is taken, not reached, or all are.
  bool GetOnlineReward(const RewardData& data);
  // Whether the slot decides the online state: false for a taken slot (look at the next one).
  bool Check(const std::string& id);

  // What a reward is worth now: MinuteGains x RewardNum money, or RewardNum diamonds.
  static double Amount(const RewardData& data);

  int CurDayID() const;
  int CurOnlineID() const;
  int MaxOnlineSecond() const;
  const OnlineRewardData* OnlineRow(const std::string& id) const;

  double LimitTimes = 0;  // seconds until 23:59:59 of Today
  double Today = 0;       // the counted day (a date and time)
  bool HasGetDailyReward = false;
  int OnlineSecond = 0;
  bool CanGetOnlineReward = false;
  int NextOnlineRewardCd = 0;
  bool IsGetAllOnlineReward = false;
  std::vector<OnlineRewardData> _onlineRewardDatas;

 private:
  keel::Routine OnlineCounter();
  void CheckOnlineSlots();
  RewardData Variant(const std::vector<RewardData>& list, const char* loopKey,
                     const std::string& rowID);

  double dayEnd_ = 0;  // 23:59:59 of Today
};

}  // namespace Oxbeam
