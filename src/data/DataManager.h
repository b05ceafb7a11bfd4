// The design tables and the player's saved state (wallet, level, slots, timers).
#pragma once

#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/TypeName.h"
#include "data/BuildingTData.h"
#include "data/DailyRewardData.h"
#include "data/IncomeMeter.h"
#include "data/LvInfoData.h"
#include "data/OnlineRewardData.h"
#include "data/OrderData.h"
#include "data/ResearchItemData.h"
#include "data/RowIDs.h"
#include "data/ShipBuildData.h"
#include "data/ShipInfoData.h"
#include "data/ShipStaffData.h"
#include "data/ShipbuildItemData.h"
#include "data/TaskData.h"
#include "engine/Log.h"
#include "engine/StoreKeys.h"

namespace Oxbeam {

class DataManager : public MonoSingleton<DataManager> {
 public:
  // Loads every table, in a fixed order; a table that cannot be read throws TableLoadError and
  // no later table is loaded. Then brings a save written with older tables into range.
  void OnSingletonInit() override;

  // A save written with other tables or by another program (levels above today's maximum, a
  // task stage past the last, more dock parts than its ship has, negative or absurd amounts,
  // numbers kept as text) is brought into range, one warning per fix (SavedNumbers); the save
  // records the content version (a hash of the tables) and revision it is written with.
  void BringSaveIntoRange();
  const std::string& ContentVersion() const { return contentVersion_; }
  // The wall clock went back by seconds (set back, or coming back from a date it had jumped to):
  // every running timer keeps the time it had left, never more. Boosts and cooldowns move their
  // end back, constructions, upgrades and research their start.
  void ClockWentBack(double seconds);
  static constexpr const char* kContentVersionKey = "ContentVersion";

  // Each replaces its table with the rows of "JsonData/<table>.json".
  void InitBuildingTData();
  void InitDailyRewardData();
  void InitLvInfoData();
  void InitOnlineRewardData();
  void InitOrderData();
  void InitResearchItemData();
  void InitShipBuildData();
  void InitShipInfoData();
  void InitShipStaffData();
  void InitShipbuildItemData();
  void InitTaskData();

  // The first row with the ID (exact text comparison); none logs a warning and gives null.
  template <typename T>
  T* GetData(const std::string& ID, std::vector<T>& table) {
    for (T& row : table)
      if (row.ID == ID) return &row;
    keel::Log::Warning("找不到ID为<color=red>" + ID + "</color>的" + TypeName<T>() + "数据");
    return nullptr;
  }

  // Lookups by text ID or by the member of the table's ID enumeration.
  BuildingTData* GetBuildingTData(const std::string& ID) { return GetData(ID, BuildingTDatas); }
  BuildingTData* GetBuildingTData(BuildingTID id) { return GetBuildingTData(ToString(id)); }
  DailyRewardData* GetDailyRewardData(const std::string& ID) {
    return GetData(ID, DailyRewardDatas);
  }
  DailyRewardData* GetDailyRewardData(DailyRewardID id) { return GetDailyRewardData(ToString(id)); }
  LvInfoData* GetLvInfoData(const std::string& ID) { return GetData(ID, LvInfoDatas); }
  LvInfoData* GetLvInfoData(LvInfoID id) { return GetLvInfoData(ToString(id)); }
  OnlineRewardData* GetOnlineRewardData(const std::string& ID) {
    return GetData(ID, OnlineRewardDatas);
  }
  OnlineRewardData* GetOnlineRewardData(OnlineRewardID id) {
    return GetOnlineRewardData(ToString(id));
  }
  OrderData* GetOrderData(const std::string& ID) { return GetData(ID, OrderDatas); }
  OrderData* GetOrderData(OrderID id) { return GetOrderData(ToString(id)); }
  ResearchItemData* GetResearchItemData(const std::string& ID) {
    return GetData(ID, ResearchItemDatas);
  }
  ResearchItemData* GetResearchItemData(ResearchItemID id) {
    return GetResearchItemData(ToString(id));
  }
  ShipBuildData* GetShipBuildData(const std::string& ID) { return GetData(ID, ShipBuildDatas); }
  ShipBuildData* GetShipBuildData(ShipBuildID id) { return GetShipBuildData(ToString(id)); }
  ShipbuildItemData* GetShipbuildItemData(const std::string& ID) {
    return GetData(ID, ShipbuildItemDatas);
  }
  ShipbuildItemData* GetShipbuildItemData(ShipbuildItemID id) {
    return GetShipbuildItemData(ToString(id));
  }
  ShipInfoData* GetShipInfoData(const std::string& ID) { return GetData(ID, ShipInfoDatas); }
  ShipInfoData* GetShipInfoData(ShipInfoID id) { return GetShipInfoData(ToString(id)); }
  ShipStaffData* GetShipStaffData(const std::string& ID) { return GetData(ID, ShipStaffDatas); }
  ShipStaffData* GetShipStaffData(ShipStaffID id) { return GetShipStaffData(ToString(id)); }
  TaskData* GetTaskData(const std::string& ID) { return GetData(ID, TaskDatas); }
  TaskData* GetTaskData(TaskID id) { return GetTaskData(ToString(id)); }

  // The loaded tables themselves, in file order; callers read them and must not change them.
  std::vector<BuildingTData>& GetAllBuildingTData() { return BuildingTDatas; }
  std::vector<DailyRewardData>& GetAllDailyRewardData() { return DailyRewardDatas; }
  std::vector<LvInfoData>& GetAllLvInfoData() { return LvInfoDatas; }
  std::vector<OnlineRewardData>& GetAllOnlineRewardData() { return OnlineRewardDatas; }
  std::vector<OrderData>& GetAllOrderData() { return OrderDatas; }
  std::vector<ResearchItemData>& GetAllResearchItemData() { return ResearchItemDatas; }
  std::vector<ShipBuildData>& GetAllShipBuildData() { return ShipBuildDatas; }
  std::vector<ShipbuildItemData>& GetAllShipbuildItemData() { return ShipbuildItemDatas; }
  std::vector<ShipInfoData>& GetAllShipInfoData() { return ShipInfoDatas; }
  std::vector<ShipStaffData>& GetAllShipStaffData() { return ShipStaffDatas; }
  std::vector<TaskData>& GetAllTaskData() { return TaskDatas; }

  // Special lookups and list queries, scanning in file order. Lists are new lists of the
  // table's rows. Where a lookup finds nothing and promises a row, it gives a fresh empty row
  // (empty ID, zero numbers); rows keep their saved state in the store, so the copies these
  // lookups return read and write the same saved values as the table rows.

  // The last site row with the ID, or null, without a warning.
  BuildingTData* GetBuildingData(const std::string& BuildingID);
  std::vector<BuildingTData*> GetAllStudyListData();
  std::vector<ResearchItemData*> GetResearchItemList(const std::string& BuildingID);
  ResearchItemData GetOneReserchItem(const std::string& ID);
  std::vector<ShipBuildData*> GetShipBuildDataListT(const std::string& name);
  // How many parts the ship type name has (its rows above, without making their list).
  int ShipPartCount(const std::string& name) const;
  ShipBuildData GetShipBuildDataT(const std::string& name, const std::string& id);
  std::vector<ShipbuildItemData*> GetbuildItemData(const std::string& name);
  ShipbuildItemData GetBuilditemDes(const std::string& des, int lv);
  // The ship types offered at the player's level.
  std::vector<ShipInfoData*> GetShipInfoDataList();
  ShipStaffData GetShipStaffDataT(const std::string& Buildingname);
  // The first unfinished task of the stage that targets the ID.
  TaskData GetTaskBuildingIetmData(const std::string& ID, int num);
  std::vector<OrderData*> GetOrderDataList();

  // Player state, saved at every change.
  double Money() const;
  void SetMoney(double value);
  double Diamond() const;
  double MoneyLimit() const;
  void SetMoneyLimit(double value);
  // Income multiplier: 2 while the double-income reward runs.
  int bs() const;
  void Setbs(int value);
  // The one construction slot: 1 free, 0 taken, and the site that holds it.
  int buildingNum() const;
  void SetbuildingNum(int value);
  std::string buildingID() const;
  void SetbuildingID(const std::string& value);
  // The research slot: 1 free, 0 taken, and the running research item.
  int StudyingNum() const;
  void SetStudyingNum(int value);
  std::string StudyID() const;
  void SetStudyID(const std::string& value);
  int BuildLV() const;
  void SetBuildLV(int value);
  int UserLv() const;
  void SetUserLv(int value);
  // Experience collected at the current level.
  int EmpiricalValue() const;
  void SetEmpiricalValue(int value);
  bool istjBtnshowRedtip() const;
  void SetistjBtnshowRedtip(bool value);
  // Seconds away, measured at every return to the foreground.
  double offTime() const;
  void SetoffTime(double seconds);
  // The offline-earnings feature is unlocked.
  bool IsGetoffTime() const;
  void SetIsGetoffTime(bool value);
  double DoubleRewardEndTime() const;
  void SetDoubleRewardEndTime(double date);
  bool isOrdering() const;
  void SetisOrdering(bool value);
  bool isBeginOrder() const;
  void SetisBeginOrder(bool value);
  int ShipFinishNum() const;
  void SetShipFinishNum(int value);
  int ShipNumNeed() const;
  void SetShipNumNeed(int value);
  int OrderNum() const;
  void SetOrderNum(int value);
  int FinishTaskNum() const;
  void SetFinishTaskNum(int value);
  // Factor on every work and transport duration: 0.5 while the halved-time reward runs.
  float TimeHalfNum() const;
  void SetTimeHalfNum(float value);
  double timeHalf_endtime() const;
  void SettimeHalf_endtime(double date);
  double cpAD_time() const;
  void SetcpAD_time(double date);

  // Income per minute of every built site but the vault, times bs.
  double MinuteGains() const;
  // What the running factory really paid a minute, measured over the last minute of play (the
  // factory's payments record themselves here). MinuteGains stays the formula prices use.
  IncomeMeter& Income() { return income_; }
  // What the yard paid a minute over the last minute of play, with its unit ("71/min"); 0 with
  // no data manager.
  static std::string MeasuredIncome();
  bool IsFullMoney() const { return Money() >= MoneyLimit(); }
  // Seconds until the double-income reward ends; negative once it has.
  double RemainDoubleMTime() const;
  // Seconds left of the cooldowns; 0 once over.
  double timeHalf_cd() const;
  double cpAD_cd() const;

  // Pays money up to the limit (unless canBreak); a player at or over the limit gets nothing.
  void AddMoney(double value, bool needRefreshUI = false, bool canBreak = false);
  // Pays money beyond the limit, without an event.
  void addMoneyUP(double value);
  // The caller checks the balance first.
  void UseMoney(double value);
  void AddDiamond(double value);
  void UseDiamond(double value);
  // Adds experience and gains at most one level per call.
  void AddEmpirical(int Value);

  // Set to 1 by a level-up; the level panel plays its celebration and puts it back to 0.
  int PlayUpTx = 0;

 private:
  friend class SavedNumbers;  // names the saved values' keys in its range table
  IncomeMeter income_;
  void SetDiamond(double value);

  // The saved player values; their handles are interned once per run.
  enum class Saved : int {
    Money,
    Diamond,
    MoneyLimit,
    bs,
    buildingNum,
    buildingID,
    StudyingNum,
    StudyID,
    BuildLV,
    UserLv,
    EmpiricalValue,
    istjBtnshowRedtip,
    offTime,
    IsGetoffTime,
    DoubleRewardEndTime,
    isOrdering,
    isBeginOrder,
    ShipFinishNum,
    ShipNumNeed,
    OrderNum,
    FinishTaskNum,
    TimeHalfNum,
    timeHalf_endtime,
    cpAD_time,
    Count
  };
  keel::Store::Key Key(Saved value) const;
  static const keel::StoreKeys<static_cast<std::size_t>(Saved::Count)>::Suffixes kSavedKeys;
  keel::StoreKeys<static_cast<std::size_t>(Saved::Count)> keys_{kSavedKeys};

  std::vector<BuildingTData> BuildingTDatas;
  std::vector<DailyRewardData> DailyRewardDatas;
  std::vector<LvInfoData> LvInfoDatas;
  std::vector<OnlineRewardData> OnlineRewardDatas;
  std::vector<OrderData> OrderDatas;
  std::vector<ResearchItemData> ResearchItemDatas;
  std::vector<ShipBuildData> ShipBuildDatas;
  std::vector<ShipInfoData> ShipInfoDatas;
  std::vector<ShipStaffData> ShipStaffDatas;
  std::vector<ShipbuildItemData> ShipbuildItemDatas;
  std::vector<TaskData> TaskDatas;
  std::string contentVersion_;
};

}  // namespace Oxbeam
