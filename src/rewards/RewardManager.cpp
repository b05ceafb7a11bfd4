// Daily and online calendars: the saved slots and loop counters, the rollover, the online
// seconds, the claims and their crediting.
#include "rewards/RewardManager.h"

#include <tuple>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rewards/MoneyReward.h"

namespace Oxbeam {
namespace {

// Keeps the daily and online calendars in the save and pays their claims. CheckIsNewDay loads the
// saved state into the fields and resets it on a later date; Update calls it again once the
// counted day runs out. OnlineCounter adds up play time, and CheckOnlineSlots turns that into the
// state of the first unclaimed slot. A claim is saved first, then sent as AddReward, which DoEvent
// credits to the wallet.
constexpr double kDaySeconds = 86400;
constexpr const char* kDateNow = "DateNow";
constexpr const char* kDateNowHasGet = "DateNowHasGet";
constexpr const char* kHasGetAllOnline = "HasGetAllOnlineReward";
constexpr const char* kOnlineCounter = "OnlineCounter";

GameDataManager& Store() {
  return *GameDataManager::Instance();
}

std::string DailyKey(int day) {
  return "daily_" + std::to_string(day);
}
std::string OnlineKey(int slot) {
  return "online_" + std::to_string(slot);
}

// The calendar date of a point in time, comparable as a whole.
std::tuple<int, int, int> DateOf(double ole) {
  LocalDateTime t = Clock::FromOleDate(ole);
  return {t.year, t.month, t.day};
}

// Gives the last whole second of the date, so the time left reaches zero one second before
// midnight. Update then calls CheckIsNewDay early, which finds the same date and returns without a
// rollover.
double EndOfDay(double ole) {
  LocalDateTime t = Clock::FromOleDate(ole);
  t.hour = 23;
  t.minute = 59;
  t.second = 59;
  return Clock::ToOleDate(t);
}

}  // namespace

void RewardManager::OnSingletonInit() {
  // The rows come first: a rollover in CheckIsNewDay checks the slots, and those checks look up
  // their rows here.
  _onlineRewardDatas = GameEntry::Data()->GetAllOnlineRewardData();
  CheckIsNewDay();
  StartRoutine(kOnlineCounter, OnlineCounter());
}

void RewardManager::Update() {
  LimitTimes = Clock::SecondsBetween(Platform::Now(), dayEnd_);
  // A day that ends more than a day from now: the clock went back from a date it had jumped to.
  if (LimitTimes <= 0 || LimitTimes > kDaySeconds) CheckIsNewDay();
}

void RewardManager::CheckIsNewDay() {
  IsGetAllOnlineReward = Store().GetInt(kHasGetAllOnline, 0) == 1;
  HasGetDailyReward = Store().GetInt(kDateNowHasGet, 0) == 1;
  OnlineSecond = Store().GetInt(kOnlineTimes, 0);
  double now = Platform::Now();
  // On a first start the counted day becomes now, so the dates match below and no rollover
  // follows.
  if (!Store().HasKey(kDateNow)) Store().SetDouble(kDateNow, now);
  Today = Store().GetDouble(kDateNow, now);
  dayEnd_ = EndOfDay(Today);
  LimitTimes = Clock::SecondsBetween(now, dayEnd_);
  if (DateOf(Today) == DateOf(now)) return;
  // With the 10th at 12:00 saved, a clock at the 8th, 12:00 is 172800 seconds behind and the
  // calendar restarts from now. At the 9th, 13:00 it is only 82800 seconds behind, and the branch
  // below keeps the counted day.
  if (DateOf(now) < DateOf(Today) && Clock::SecondsBetween(now, Today) > kDaySeconds) {
    // A counted day more than a day ahead was a clock error: the calendar goes on from today,
    // and what was claimed on that day counts for today, so nothing is paid twice.
    keel::Log::Warning("记录的日期" + Clock::Format(Today) +
                       "比现在晚一天以上,按时钟错误处理,从今天继续");
    Store().SetDouble(kDateNow, now);
    Today = now;
    dayEnd_ = EndOfDay(now);
    LimitTimes = Clock::SecondsBetween(now, dayEnd_);
    return;
  }
  if (DateOf(now) < DateOf(Today)) {
    // The clock went back to an earlier day: the counted day stays, nothing is paid again.
    keel::Log::Warning("系统时间早于记录的日期" + Clock::Format(Today) + ",不切换到新的一天");
    // The end is taken from now and not from Today: the end of a later day can lie more than 86400
    // seconds ahead, and Update would then repeat this check and its warning every frame.
    dayEnd_ = EndOfDay(now);
    LimitTimes = Clock::SecondsBetween(now, dayEnd_);
    return;
  }

  // Only a claimed day moves the calendar on: a player who leaves day 3 unclaimed for a week still
  // finds day 3. After day 7 the claims are deleted, the loop counter grows by one and day 1 comes
  // next.
  if (HasGetDailyReward) {
    if (CurDayID() >= kDays) {
      for (int day = 1; day <= kDays; ++day) Store().DeleteKey(DailyKey(day));
      Store().SetInt(kDayLoop, Store().GetInt(kDayLoop, 0) + 1);
      Store().SetInt(kCurDay, 1);
    } else {
      Store().SetInt(kCurDay, CurDayID() + 1);
    }
  }
  OnlineSecond = 0;
  // Yesterday's seconds must not count for the new day after the next launch.
  Store().SetInt(kOnlineTimes, 0);
  // A slot left unclaimed yesterday has no claim to delete (a delete of a missing key is an
  // error of the store's).
  for (int slot = 1; slot <= kOnlineSlots; ++slot)
    if (Store().HasKey(OnlineKey(slot))) Store().DeleteKey(OnlineKey(slot));
  Store().SetInt(kOnlineLoop, Store().GetInt(kDayLoop, 0) + 1);
  Store().SetInt(kCurOnline, 1);
  IsGetAllOnlineReward = false;
  Store().SetInt(kHasGetAllOnline, 0);

  HasGetDailyReward = false;
  Store().SetInt(kDateNowHasGet, 0);
  Store().SetDouble(kDateNow, now);
  Today = now;
  dayEnd_ = EndOfDay(Today);
  LimitTimes = Clock::SecondsBetween(now, dayEnd_);
  CanGetOnlineReward = false;
  // Needs the seconds zeroed and the slot claims deleted first; it then settles on slot 1 with its
  // full waiting time.
  CheckOnlineSlots();
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::RefreshDailyItem);
  bus->Send(EventID::RefreshOnlineItem);
}

// Each pass adds one second and saves the total at once, so the next launch goes on from the last
// count.
keel::Routine RewardManager::OnlineCounter() {
  co_await keel::NextFrame{};
  if (HasGetDailyReward) co_return;
  while (true) {
    ++OnlineSecond;
    Store().SetInt(kOnlineTimes, OnlineSecond);
    CheckOnlineSlots();
    co_await keel::Seconds{1};
  }
}

// Stops at the first unclaimed slot, whether it is ready or not, so later slots cannot overwrite
// its state. When all are taken, CanGetOnlineReward is left false.
void RewardManager::CheckOnlineSlots() {
  for (int slot = 1; slot <= kOnlineSlots; ++slot)
    if (Check(OnlineKey(slot))) return;
}

bool RewardManager::Check(const std::string& id) {
  CanGetOnlineReward = false;
  if (CheckHasGetOnlineReward(id)) return false;
  CanGetOnlineReward = CheckCanGetOnlineReward(id);
  if (!CanGetOnlineReward) {
    const OnlineRewardData* row = OnlineRow(id);
    // The wait in seconds: a 5 minute slot after 120 seconds played gives 5 * 60 - 120 = 180. A
    // slot that is ready leaves the previous value in place.
    NextOnlineRewardCd = row ? row->TargetMinutes * 60 - OnlineSecond : 0;
  }
  return true;
}

RewardData RewardManager::Variant(const std::vector<RewardData>& list, const char* loopKey,
                                  const std::string& rowID) {
  if (list.empty()) {
    keel::Log::Error(rowID + "没有奖励配置");
    return RewardData{};
  }
  // Variant 0 serves only while the counter is 0; later loops cycle through the rest. With three
  // variants, counters 1 and 2 pick list[1] and list[2], and 3 is saved back as 1 and picks
  // list[1].
  int index = Store().GetInt(loopKey, 0);
  if (index <= 0) return list[0];
  if (index >= static_cast<int>(list.size())) {
    Store().SetInt(loopKey, 1);
    // With a single variant there is no element 1: the one variant it is.
    return list.size() > 1 ? list[1] : list[0];
  }
  return list[static_cast<std::size_t>(index)];
}

RewardData RewardManager::GetDailyRewardData(const DailyRewardData& data) {
  return Variant(data.RewardDatas, kDayLoop, data.ID);
}

RewardData RewardManager::GetOnlineRewardData(const OnlineRewardData& data) {
  return Variant(data.RewardDatas, kOnlineLoop, data.ID);
}

bool RewardManager::CheckHasGetDailyReward(const std::string& id) const {
  return Store().GetInt(id, 0) == 1;
}

bool RewardManager::CheckHasGetOnlineReward(const std::string& id) const {
  return Store().GetInt(id, 0) == 1;
}

bool RewardManager::CheckCanGetOnlineReward(const std::string& id) const {
  const OnlineRewardData* row = OnlineRow(id);
  return row && OnlineSecond >= row->TargetMinutes * 60;
}

bool RewardManager::GetDailyReward(const RewardData& data, bool isAds) {
  if (HasGetDailyReward || Store().GetInt(kDateNowHasGet, 0) == 1) {
    keel::Log::Warning("今天的每日奖励已经领取过了");
    return false;
  }
  // The claim is saved before the reward is sent, so a repeated call is refused by the check
  // above.
  Store().SetInt(DailyKey(CurDayID()), 1);
  HasGetDailyReward = true;
  Store().SetInt(kDateNowHasGet, 1);
  // With 500 money a minute and a RewardNum of 30, a watched advertisement pays 2 * 500 * 30 =
  // 30000.
  double m = isAds ? 2 : 1;
  EventManager* bus = GameEntry::Event();
  if (data.RewardType == 2)
    bus->Send(EventID::AddReward, {1, m * data.RewardNum});
  else if (data.RewardType == 1)
    bus->Send(EventID::AddReward, {2, m * GameEntry::Data()->MinuteGains() * data.RewardNum});
  bus->Send(EventID::RefreshDailyItem);
  return true;
}

bool RewardManager::GetOnlineReward(const RewardData& data) {
  int slot = CurOnlineID();
  std::string id = OnlineKey(slot);
  // After the fourth claim the saved slot is 5, which the range check refuses until the rollover
  // sets it back to 1.
  if (slot < 1 || slot > kOnlineSlots || CheckHasGetOnlineReward(id) ||
      !CheckCanGetOnlineReward(id)) {
    keel::Log::Warning("在线奖励<color=red>" + id + "</color>还不能领取");
    return false;
  }
  Store().SetInt(id, 1);
  if (slot == kOnlineSlots) {
    IsGetAllOnlineReward = true;
    Store().SetInt(kHasGetAllOnline, 1);
  }
  Store().SetInt(kCurOnline, slot + 1);
  // Moves the online state on to the next slot before the items are told to refresh.
  CheckOnlineSlots();
  EventManager* bus = GameEntry::Event();
  if (data.RewardType == 2)
    bus->Send(EventID::AddReward, {1, static_cast<double>(data.RewardNum)});
  else if (data.RewardType == 1)
    bus->Send(EventID::AddReward, {2, GameEntry::Data()->MinuteGains() * data.RewardNum});
  bus->Send(EventID::RefreshOnlineItem);
  return true;
}

void RewardManager::DoEvent(EventID eventID, const EventParams& param) {
  if (eventID != EventID::AddReward) return;
  // The casts match exact types: the kind has to be stored as an int and the amount as a double,
  // or the pointer is null and nothing is credited. Senders therefore convert a whole RewardNum to
  // double.
  const int* kind = param.size() == 2 ? std::any_cast<int>(&param[0]) : nullptr;
  const double* amount = param.size() == 2 ? std::any_cast<double>(&param[1]) : nullptr;
  if (!kind || !amount) {
    keel::Log::Error("AddReward的参数不对");
    return;
  }
  DataManager* data = GameEntry::Data();
  if (*kind == 1)
    data->AddDiamond(*amount);
  else if (*kind == 2)
    MoneyReward::Pay(*amount);
  GameEntry::Event()->Send(EventID::RefreshMoney);
}

double RewardManager::Amount(const RewardData& data) {
  return data.RewardType == 1 ? GameEntry::Data()->MinuteGains() * data.RewardNum : data.RewardNum;
}

int RewardManager::CurDayID() const {
  return Store().GetInt(kCurDay, 1);
}

int RewardManager::CurOnlineID() const {
  return Store().GetInt(kCurOnline, 1);
}

// Takes the last row as the longest, so the rows have to be in ascending order of minutes.
int RewardManager::MaxOnlineSecond() const {
  return _onlineRewardDatas.empty() ? 0 : _onlineRewardDatas.back().TargetMinutes * 60;
}

// The pointer leads into _onlineRewardDatas and holds only while that vector is unchanged; an
// unknown id gives null.
const OnlineRewardData* RewardManager::OnlineRow(const std::string& id) const {
  for (const OnlineRewardData& row : _onlineRewardDatas)
    if (row.ID == id) return &row;
  return nullptr;
}

KEEL_REGISTER_COMPONENT(RewardManager);

}  // namespace Oxbeam
