// Table loading in start-up order, the table queries, and the player's wallet and level.
#include "data/DataManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/SaveRules.h"
#include "data/SavedNumbers.h"
#include "data/TableLoadError.h"
#include "data/TableRows.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Oxbeam {
namespace {

GameDataManager& Store() {
  return *GameDataManager::Instance();
}

// FNV-1a over the text of every table loaded, in load order: the content version a save
// records.
std::uint64_t gContentHash = 14695981039346656037ull;
// Each call continues from the hash the previous one left, so the result depends on the order of
// the calls as well as on the text. Reading the bytes as unsigned keeps those above 127, common in
// Chinese text, from being sign-extended into the upper bits of the hash.
void HashText(const std::string& text) {
  for (unsigned char c : text) gContentHash = (gContentHash ^ c) * 1099511628211ull;
}

// The rows of "JsonData/<table>.json"; a missing or broken table throws TableLoadError.
template <typename T>
std::vector<T> LoadTable(const std::string& table) {
  const std::string file = "JsonData/" + table + ".json";
  Util* util = Util::Instance();
  // Checked before reading, so that a missing file is reported as missing and not as a table that
  // fails to parse.
  if (!std::filesystem::exists(util->GetStreamingAssetsPath(file)))
    throw TableLoadError("配置表加载失败 " + file + ": the file is missing");
  std::string text = util->ReadFromStreamAssets(file);
  // The file name goes into the hash too, so the same text under another table name gives another
  // content version. Both are hashed as read, before parsing, so a change of spacing alone also
  // counts as new content.
  HashText(file);
  HashText(text);
  return ParseTableRows<T>(file, text);
}

// Remaining seconds of an end time: positive, or 0 once it has passed.
double RemainingSeconds(double endDate) {
  double seconds = Clock::SecondsBetween(Platform::Now(), endDate);
  return seconds > 0 ? seconds : 0;
}

// The last row for which the test holds, or a fresh empty row.
template <typename T, typename Test>
T LastOrEmpty(const std::vector<T>& table, Test test) {
  // The loop runs on after a match, so of several matching rows the later one wins. The caller
  // gets a copy: changing its plain fields leaves the table as it was, and it stays valid if the
  // table is loaded again.
  const T* found = nullptr;
  for (const T& row : table)
    if (test(row)) found = &row;
  return found ? *found : T{};
}

// Gives pointers into the table itself, in table order, and an empty list when nothing matches.
// They hold until the vector is assigned again or grows, so they must not be kept across another
// load of that table.
template <typename T, typename Test>
std::vector<T*> Where(std::vector<T>& table, Test test) {
  std::vector<T*> rows;
  for (T& row : table)
    if (test(row)) rows.push_back(&row);
  return rows;
}

}  // namespace

// The hash starts over here, so a second initialisation in the same process arrives at the same
// version for the same files. The order of the loads is part of that version: swapping two of
// these calls changes it although no table did. A table that cannot be loaded throws out of here,
// before the version is set or the save is touched.
void DataManager::OnSingletonInit() {
  gContentHash = 14695981039346656037ull;
  InitBuildingTData();
  InitDailyRewardData();
  InitLvInfoData();
  InitOnlineRewardData();
  InitOrderData();
  InitResearchItemData();
  InitShipBuildData();
  InitShipInfoData();
  InitShipStaffData();
  InitShipbuildItemData();
  InitTaskData();
  // Sixteen hexadecimal digits and the terminator. The zero padding gives versions one fixed
  // length, so a small hash such as 1f is written with fourteen zeros before it.
  char version[17];
  std::snprintf(version, sizeof version, "%016llx", static_cast<unsigned long long>(gContentHash));
  contentVersion_ = version;
  // A save the store refused is only shown, never corrected.
  if (keel::Engine::Current().GetStore().Problem() != keel::SaveProblem::Refused)
    BringSaveIntoRange();
}

// Needs the loaded tables and contentVersion_, since the ranges are built from this manager and
// the stage check scans TaskDatas. A different content version is logged and overwritten but
// rejects nothing; a save that has none yet is stamped without a message.
void DataManager::BringSaveIntoRange() {
  GameDataManager& store = Store();
  std::string written = store.GetString(kContentVersionKey, "");
  if (written != contentVersion_) {
    if (!written.empty())
      keel::Log::Info("存档由另一版内容写成(" + written + "),现为" + contentVersion_);
    store.SetString(kContentVersionKey, contentVersion_);
  }
  // The store has refused a save from newer content before this point; an older one is raised.
  if (store.GetInt(SaveRules::kContentRevisionKey, 0) < SaveRules::kContentRevision)
    store.SetInt(SaveRules::kContentRevisionKey, SaveRules::kContentRevision);
  // Only saved values are looked at: a key that was never written reads its default.
  for (const SavedNumbers::Range& range : SavedNumbers::Ranges(*this))
    SavedNumbers::BringIntoRange(store.GetStore(), range);
  // A stage past the last one means the chain is done: the stage after the last, and the flag.
  int lastStage = 0;
  // The last stage is the highest StateID, wherever its row stands. If that is 12, a saved stage
  // of 13 sets the flag, while 12 is still in play. The stage number itself is left alone here.
  // With no task rows lastStage stays 0 and the check is skipped, otherwise each save would count
  // as finished.
  for (const TaskData& task : TaskDatas) lastStage = std::max(lastStage, task.StateID);
  if (lastStage > 0 && store.GetInt(UserData::TaskStage, 1) > lastStage &&
      !store.GetBool(UserData::AllTasksDone, false)) {
    keel::Log::Warning(std::string("存档修正:任务阶段已过最后一阶段,") + UserData::AllTasksDone +
                       "改为true");
    store.SetBool(UserData::AllTasksDone, true);
  }
}

// Moves running timers back by as much as the clock went back, so the time left stays the same.
// Say an end lies at 1000 and the clock drops from 900 to 600: 100 seconds were left, now it would
// be 400, and moving the end to 700 gives 100 again. The call must come once per setback, since a
// second one would shorten the timers. The test is written as a negation so that not-a-number is
// turned away as well.
void DataManager::ClockWentBack(double seconds) {
  if (!(seconds > 0)) return;
  double now = Platform::Now();
  char text[32];
  std::snprintf(text, sizeof text, "%.0f", seconds);
  keel::Log::Warning(std::string("系统时间倒退了") + text + "秒,进行中的计时保留倒退前剩下的时间");
  auto earlier = [seconds](double date) { return Clock::AddSeconds(date, -seconds); };
  // An end still ahead of the set-back clock would otherwise grow by the time it went back.
  if (DoubleRewardEndTime() > now) SetDoubleRewardEndTime(earlier(DoubleRewardEndTime()));
  // An end that had already passed may lie ahead of the new time. At 800, with the clock going
  // from 900 to 600, it moves to 500 and so remains passed.
  if (timeHalf_endtime() > now) SettimeHalf_endtime(earlier(timeHalf_endtime()));
  if (cpAD_time() > now) SetcpAD_time(earlier(cpAD_time()));
  for (BuildingTData& site : BuildingTDatas) {
    // Sites and research save a beginning, not an end, so moving it back keeps the elapsed time:
    // begun at 850 and read at 900 is 50 seconds, as is 550 read at 600. The flags pick out what
    // is running; the beginning of finished work is left as it is.
    if (site.building()) site.SetBeginBuildTime(earlier(site.BeginBuildTime()));
    if (site.Upgradeing()) site.SetBeginUpGradeTime(earlier(site.BeginUpGradeTime()));
  }
  for (ResearchItemData& item : ResearchItemDatas)
    if (item.Studying()) item.SetBeginUpGradeTime(earlier(item.BeginUpGradeTime()));
}

// Assigning the table replaces all its rows, so pointers handed out earlier by GetBuildingData or
// GetAllStudyListData end here. The same goes for the other tables and their list queries.
void DataManager::InitBuildingTData() {
  BuildingTDatas = LoadTable<BuildingTData>("BuildingT");
}
void DataManager::InitDailyRewardData() {
  DailyRewardDatas = LoadTable<DailyRewardData>("DailyReward");
}
void DataManager::InitLvInfoData() {
  LvInfoDatas = LoadTable<LvInfoData>("LvInfo");
}
void DataManager::InitOnlineRewardData() {
  OnlineRewardDatas = LoadTable<OnlineRewardData>("OnlineReward");
}
void DataManager::InitOrderData() {
  OrderDatas = LoadTable<OrderData>("Order");
}
void DataManager::InitResearchItemData() {
  ResearchItemDatas = LoadTable<ResearchItemData>("ResearchItem");
}
void DataManager::InitShipBuildData() {
  ShipBuildDatas = LoadTable<ShipBuildData>("ShipBuild");
}
void DataManager::InitShipInfoData() {
  ShipInfoDatas = LoadTable<ShipInfoData>("ShipInfo");
}
void DataManager::InitShipStaffData() {
  ShipStaffDatas = LoadTable<ShipStaffData>("ShipStaff");
}
void DataManager::InitShipbuildItemData() {
  ShipbuildItemDatas = LoadTable<ShipbuildItemData>("ShipbuildItem");
}
void DataManager::InitTaskData() {
  TaskDatas = LoadTable<TaskData>("Task");
}

// Gives the row in the table, not a copy, and null for an unknown ID, so callers check before use.
// If an ID occurs twice the later row is the one found.
BuildingTData* DataManager::GetBuildingData(const std::string& BuildingID) {
  BuildingTData* found = nullptr;
  for (BuildingTData& row : BuildingTDatas)
    if (row.ID == BuildingID) found = &row;
  return found;
}

std::vector<BuildingTData*> DataManager::GetAllStudyListData() {
  return Where(BuildingTDatas, [](const BuildingTData& row) { return row.isStudy; });
}

std::vector<ResearchItemData*> DataManager::GetResearchItemList(const std::string& BuildingID) {
  return Where(ResearchItemDatas,
               [&](const ResearchItemData& row) { return row.BuildingID == BuildingID; });
}

// An unknown ID gives an empty row, not an error, so the caller tells it by the empty ID.
ResearchItemData DataManager::GetOneReserchItem(const std::string& ID) {
  return LastOrEmpty(ResearchItemDatas, [&](const ResearchItemData& row) { return row.ID == ID; });
}

std::vector<ShipBuildData*> DataManager::GetShipBuildDataListT(const std::string& name) {
  return Where(ShipBuildDatas, [&](const ShipBuildData& row) { return row.Affiliation == name; });
}

// Counts with the same test as GetShipBuildDataListT, so it equals the size of that list without
// building it.
int DataManager::ShipPartCount(const std::string& name) const {
  return static_cast<int>(
      std::count_if(ShipBuildDatas.begin(), ShipBuildDatas.end(),
                    [&](const ShipBuildData& row) { return row.Affiliation == name; }));
}

// Both the ship and the part ID must match; a part ID that belongs to another ship gives the empty
// row.
ShipBuildData DataManager::GetShipBuildDataT(const std::string& name, const std::string& id) {
  return LastOrEmpty(ShipBuildDatas, [&](const ShipBuildData& row) {
    return row.Affiliation == name && row.ID == id;
  });
}

std::vector<ShipbuildItemData*> DataManager::GetbuildItemData(const std::string& name) {
  return Where(ShipbuildItemDatas,
               [&](const ShipbuildItemData& row) { return row.BuildingName == name; });
}

ShipbuildItemData DataManager::GetBuilditemDes(const std::string& des, int lv) {
  return LastOrEmpty(ShipbuildItemDatas, [&](const ShipbuildItemData& row) {
    return row.Stage == lv && row.Des == des;
  });
}

// The level is read once, before the filter, so the store is not asked again for each row. A ship
// with LvNum 5 appears from level 5 on, provided its unlockType is 1.
std::vector<ShipInfoData*> DataManager::GetShipInfoDataList() {
  int level = UserLv();
  return Where(ShipInfoDatas,
               [&](const ShipInfoData& row) { return row.unlockType == 1 && row.LvNum <= level; });
}

// Stops at the first match, unlike the lookups through LastOrEmpty, where a later duplicate wins.
// A site without a staff row gives an empty record.
ShipStaffData DataManager::GetShipStaffDataT(const std::string& Buildingname) {
  for (const ShipStaffData& row : ShipStaffDatas)
    if (row.BuildingID == Buildingname) return row;
  return ShipStaffData{};
}

// Passes over tasks whose count has been reached: with NeedCount 3, a row at 2 is returned and a
// row at 3 is not. An empty row therefore means either that no such task exists in this stage or
// that it is done.
TaskData DataManager::GetTaskBuildingIetmData(const std::string& ID, int num) {
  for (const TaskData& row : TaskDatas)
    if (row.TargetID == ID && row.StateID == num && row.CurCount() < row.NeedCount) return row;
  return TaskData{};
}

// Orders open with the build level, not with the user level that opens ships in
// GetShipInfoDataList.
std::vector<OrderData*> DataManager::GetOrderDataList() {
  int level = BuildLV();
  return Where(OrderDatas, [&](const OrderData& row) { return row.BuildLv <= level; });
}

// Player state.

// The save key of every player value, in the order of Saved.
const keel::StoreKeys<static_cast<std::size_t>(DataManager::Saved::Count)>::Suffixes
    DataManager::kSavedKeys = {
        UserData::Money,                   // Money
        UserData::Diamond,                 // Diamond
        UserData::MoneyLimit,              // MoneyLimit
        "玩家收益倍数",                    // bs
        "正在建造的建筑数量",              // buildingNum
        "正在研究的建筑ID",                // buildingID
        "正在研究的项目数量",              // StudyingNum
        "正在研究的项目ID",                // StudyID
        "建造等级",                        // BuildLV
        UserData::UserLv,                  // UserLv
        "玩家经验值",                      // EmpiricalValue
        "图鉴按钮是否要展示小红点",        // istjBtnshowRedtip
        "玩家离线时长",                    // offTime
        "是否能领取离线奖励",              // IsGetoffTime
        "玩家双倍奖励结束时间",            // DoubleRewardEndTime
        "订单是否刷新了",                  // isOrdering
        "玩家是否接取订单",                // isBeginOrder
        "玩家完成建造船的数量",            // ShipFinishNum
        "订单里玩家需要完成建造船的数量",  // ShipNumNeed
        "玩家接取的订单编号",              // OrderNum
        "玩家完成的任务数量",              // FinishTaskNum
        "场景内生成的效率",                // TimeHalfNum
        "时间减半CD的结束时间",            // timeHalf_endtime
        "插屏广告CD的结束时间",            // cpAD_time
};

// The numeric value of Saved is the index into kSavedKeys, so the two lists must keep the same
// order. An entry inserted in just one of them makes the properties after it read and write each
// other's saved values.
keel::Store::Key DataManager::Key(Saved value) const {
  return keys_.Get(Store().GetStore(), "", static_cast<std::size_t>(value));
}

// The default is what a player owns until money is first written, so a new game starts with 137.
// The defaults of the other getters work the same way and need no set-up step.
double DataManager::Money() const {
  return Store().GetDouble(Key(Saved::Money), 137);
}
void DataManager::SetMoney(double value) {
  Store().SetDouble(Key(Saved::Money), value);
}
double DataManager::Diamond() const {
  return Store().GetDouble(Key(Saved::Diamond), 0);
}
void DataManager::SetDiamond(double value) {
  Store().SetDouble(Key(Saved::Diamond), value);
}
double DataManager::MoneyLimit() const {
  return Store().GetDouble(Key(Saved::MoneyLimit), 10000);
}
void DataManager::SetMoneyLimit(double value) {
  Store().SetDouble(Key(Saved::MoneyLimit), value);
}
// Multiplies the whole sum in MinuteGains, so the default is 1, which leaves the income unchanged;
// 0 would wipe it out.
int DataManager::bs() const {
  return Store().GetInt(Key(Saved::bs), 1);
}
void DataManager::Setbs(int value) {
  Store().SetInt(Key(Saved::bs), value);
}
int DataManager::buildingNum() const {
  return Store().GetInt(Key(Saved::buildingNum), 1);
}
void DataManager::SetbuildingNum(int value) {
  Store().SetInt(Key(Saved::buildingNum), value);
}
std::string DataManager::buildingID() const {
  return Store().GetString(Key(Saved::buildingID), "");
}
void DataManager::SetbuildingID(const std::string& value) {
  Store().SetString(Key(Saved::buildingID), value);
}
int DataManager::StudyingNum() const {
  return Store().GetInt(Key(Saved::StudyingNum), 1);
}
void DataManager::SetStudyingNum(int value) {
  Store().SetInt(Key(Saved::StudyingNum), value);
}
std::string DataManager::StudyID() const {
  return Store().GetString(Key(Saved::StudyID), "");
}
void DataManager::SetStudyID(const std::string& value) {
  Store().SetString(Key(Saved::StudyID), value);
}
int DataManager::BuildLV() const {
  return Store().GetInt(Key(Saved::BuildLV), 1);
}
void DataManager::SetBuildLV(int value) {
  Store().SetInt(Key(Saved::BuildLV), value);
}
int DataManager::UserLv() const {
  return Store().GetInt(Key(Saved::UserLv), 1);
}
void DataManager::SetUserLv(int value) {
  Store().SetInt(Key(Saved::UserLv), value);
}
int DataManager::EmpiricalValue() const {
  return Store().GetInt(Key(Saved::EmpiricalValue), 0);
}
void DataManager::SetEmpiricalValue(int value) {
  Store().SetInt(Key(Saved::EmpiricalValue), value);
}
bool DataManager::istjBtnshowRedtip() const {
  return Store().GetBool(Key(Saved::istjBtnshowRedtip), false);
}
void DataManager::SetistjBtnshowRedtip(bool value) {
  Store().SetBool(Key(Saved::istjBtnshowRedtip), value);
}
double DataManager::offTime() const {
  return Store().GetDouble(Key(Saved::offTime), 0);
}
// Asks the manager that GameEntry gives and shows a rate of 0 while there is none. The rate is
// taken at engine time, not at the platform clock the saved end times use. Rounding comes before
// formatting, so large rates are still shortened: 1150.4 becomes 1150 and reads "1.15K" before the
// unit.
std::string DataManager::MeasuredIncome() {
  DataManager* data = GameEntry::Data();
  double perMinute = data ? data->Income().PerMinute(keel::Engine::Current().GetTime().time) : 0;
  // A rate measured over a minute reads in whole money: 27/min, not 27.12/min.
  return UtilExtension::double2String(std::round(perMinute)) +
         UtilExtension::AsLocalization("/min");
}

void DataManager::SetoffTime(double seconds) {
  Store().SetDouble(Key(Saved::offTime), seconds);
}
bool DataManager::IsGetoffTime() const {
  return Store().GetBool(Key(Saved::IsGetoffTime), false);
}
void DataManager::SetIsGetoffTime(bool value) {
  Store().SetBool(Key(Saved::IsGetoffTime), value);
}
// Written with SetDouble but read with GetDate, as are the two cooldown ends below. An end that
// was never saved reads 0.
double DataManager::DoubleRewardEndTime() const {
  return Store().GetDate(Key(Saved::DoubleRewardEndTime), 0);
}
void DataManager::SetDoubleRewardEndTime(double date) {
  Store().SetDouble(Key(Saved::DoubleRewardEndTime), date);
}
bool DataManager::isOrdering() const {
  return Store().GetBool(Key(Saved::isOrdering), false);
}
void DataManager::SetisOrdering(bool value) {
  Store().SetBool(Key(Saved::isOrdering), value);
}
bool DataManager::isBeginOrder() const {
  return Store().GetBool(Key(Saved::isBeginOrder), false);
}
void DataManager::SetisBeginOrder(bool value) {
  Store().SetBool(Key(Saved::isBeginOrder), value);
}
int DataManager::ShipFinishNum() const {
  return Store().GetInt(Key(Saved::ShipFinishNum), 0);
}
void DataManager::SetShipFinishNum(int value) {
  Store().SetInt(Key(Saved::ShipFinishNum), value);
}
int DataManager::ShipNumNeed() const {
  return Store().GetInt(Key(Saved::ShipNumNeed), 0);
}
void DataManager::SetShipNumNeed(int value) {
  Store().SetInt(Key(Saved::ShipNumNeed), value);
}
int DataManager::OrderNum() const {
  return Store().GetInt(Key(Saved::OrderNum), 0);
}
void DataManager::SetOrderNum(int value) {
  Store().SetInt(Key(Saved::OrderNum), value);
}
int DataManager::FinishTaskNum() const {
  return Store().GetInt(Key(Saved::FinishTaskNum), 0);
}
void DataManager::SetFinishTaskNum(int value) {
  Store().SetInt(Key(Saved::FinishTaskNum), value);
}
float DataManager::TimeHalfNum() const {
  return Store().GetFloat(Key(Saved::TimeHalfNum), 1);
}
void DataManager::SetTimeHalfNum(float value) {
  Store().SetFloat(Key(Saved::TimeHalfNum), value);
}
double DataManager::timeHalf_endtime() const {
  return Store().GetDate(Key(Saved::timeHalf_endtime), 0);
}
void DataManager::SettimeHalf_endtime(double date) {
  Store().SetDouble(Key(Saved::timeHalf_endtime), date);
}
double DataManager::cpAD_time() const {
  return Store().GetDate(Key(Saved::cpAD_time), 0);
}
void DataManager::SetcpAD_time(double date) {
  Store().SetDouble(Key(Saved::cpAD_time), date);
}

// Adds the income per minute of each built site and applies the player's multiplier once at the
// end: sites of 30 and 45 with a multiplier of 2 give 150. The vault is left out, as are sites at
// level 0, which have no finished building to earn with.
double DataManager::MinuteGains() const {
  double sum = 0;
  for (const BuildingTData& site : BuildingTDatas) {
    if (site.ID == ToString(BuildingTID::金库) || site.CurrentLv() <= 0) continue;
    sum += site.profit();
  }
  return sum * bs();
}

// Passes on the plain difference, without the floor at 0 that RemainingSeconds gives the two
// cooldowns below, so a caller has to test for an end that has passed.
double DataManager::RemainDoubleMTime() const {
  return Clock::SecondsBetween(Platform::Now(), DoubleRewardEndTime());
}
double DataManager::timeHalf_cd() const {
  return RemainingSeconds(timeHalf_endtime());
}
double DataManager::cpAD_cd() const {
  return RemainingSeconds(cpAD_time());
}

// With canBreak false the money limit applies: at 9900 of 10000 a gain of 250 adds 100 and the
// rest is lost. With canBreak true the whole gain is added and may pass the limit.
void DataManager::AddMoney(double value, bool needRefreshUI, bool canBreak) {
  if (!canBreak) {
    double money = Money(), limit = MoneyLimit();
    // Money may already be above the limit through a gain that was allowed to break it. Without
    // this return the next line would make value negative and take the excess away. Nothing
    // changes here, so no refresh is sent.
    if (money >= limit) return;
    if (money + value > limit) value = limit - money;
  }
  SetMoney(Money() + value);
  if (needRefreshUI) EventManager::Instance()->Send(EventID::RefreshDataUI);
}

// Ignores the limit and sends no refresh, so the interface shows the gain only after something
// else refreshes it.
void DataManager::addMoneyUP(double value) {
  SetMoney(Money() + value);
}

// The price must be compared with the balance before the call, since the subtraction is made as
// given. The event follows the write, so listeners that read Money see the new balance.
void DataManager::UseMoney(double value) {
  SetMoney(Money() - value);
  EventManager::Instance()->Send(EventID::RefreshDataUI);
}

// Diamonds have no limit, so the whole amount is added.
void DataManager::AddDiamond(double value) {
  SetDiamond(Diamond() + value);
  EventManager::Instance()->Send(EventID::RefreshDataUI);
}

// As with UseMoney, the caller compares the price with the balance first.
void DataManager::UseDiamond(double value) {
  SetDiamond(Diamond() - value);
  EventManager::Instance()->Send(EventID::RefreshDataUI);
}

// One call raises the level by one at most. With 100 needed, 90 saved and 250 added, the total of
// 340 gives one level and leaves 240; if that also covers the next level, it is granted on the
// next call.
void DataManager::AddEmpirical(int Value) {
  SetEmpiricalValue(EmpiricalValue() + Value);
  // The last row of the level table is the top level: there experience keeps collecting without
  // a level-up, so the level panel and the main screen always find their row. A saved level the
  // table does not know gets the lookup's warning and no level-up.
  int level = UserLv();
  const LvInfoData* row = GetLvInfoData("等级" + std::to_string(level));
  if (!row) return;
  // Looks for the row of the next level by its ID, so the order of the table does not matter. A
  // gap in the numbering makes the level before it the top.
  bool isTop = std::none_of(LvInfoDatas.begin(), LvInfoDatas.end(), [&](const LvInfoData& r) {
    return r.ID == "等级" + std::to_string(level + 1);
  });
  if (isTop) return;
  int need = row->EmpiricalValue;
  if (EmpiricalValue() < need) return;

  // Takes off the need of the level being left and keeps the surplus: 130 with 100 needed leaves
  // 30. Experience, level and red dot are all saved before the event goes out, so its listeners
  // read the new state.
  SetEmpiricalValue(EmpiricalValue() - need);
  SetUserLv(level + 1);
  SetistjBtnshowRedtip(true);
  PlayUpTx = 1;
  EventManager::Instance()->Send(EventID::lvup);
  // The callback is optional: while none is set, the level still rises and just the celebration is
  // left out.
  if (auto& celebrate = ScreenRequests::Get().celebrateLevel) celebrate();
}

KEEL_REGISTER_COMPONENT(DataManager);

}  // namespace Oxbeam
