// The record of one production site: its design row, its saved state, and the prices, times and
// incomes derived from both.
#pragma once

#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "data/BaseData.h"
#include "data/RewardDataList.h"
#include "engine/Json.h"
#include "engine/StoreKeys.h"

namespace Oxbeam {

// Every saved property reads or writes the store under the site ID followed by its suffix, at
// each call; no value is cached in the record (only the handles of its keys).
struct BuildingTData : BaseData {
  std::string Name, Des;
  std::string IconName;
  std::string PreviewPictureNameBig;
  std::vector<int> Property;
  // [0] seconds of one work cycle, [1] workers to start with, [2] income of one delivery.
  std::vector<int> BaseValue;
  int Level = 0;  // the level before any saved level exists (0: not built)
  std::string StaffID;
  // Price and seconds of leaving level L at index L: index 0 is the construction. The count of
  // UpPrice is the maximum level.
  std::vector<float> UpPrice;
  std::vector<float> WaitTime;
  // Level rewards of level L at index L - 1.
  std::vector<RewardDataList> Reward1, Reward2, Reward3;
  // Research needed to leave level L: "null", or text with a "*" before the research ID.
  std::vector<std::string> Relyon;
  std::vector<std::string> UpgradeDes;
  std::vector<float> Capacity;  // vault: the money limit at level L at index L - 1
  std::string ResearchDes, ResearchTip;
  bool isStudy = false;  // listed in the research overview
  std::string Researchname;
  std::string PreviewPictureNamesmall;
  bool isFrontBuilding = false;

  // Saved state.
  int CurrentLv() const;
  void SetCurrentLv(int value);
  bool building() const;
  void Setbuilding(bool value);
  bool buildFinish() const;
  void SetbuildFinish(bool value);
  double BeginBuildTime() const;
  void SetBeginBuildTime(double date);
  bool Upgradeing() const;
  void SetUpgradeing(bool value);
  bool UpgradCan() const;
  void SetUpgradCan(bool value);
  double BeginUpGradeTime() const;
  void SetBeginUpGradeTime(double date);
  int AddUnitPriceValue() const;
  void SetAddUnitPriceValue(int percent);
  int EfficiencyValue() const;
  void SetEfficiencyValue(int percent);
  // The four bonus factors below are set with a percentage and store the factor it gives; a
  // new percentage replaces the old factor.
  float StaffTimeValue() const;                 // factor on construction and upgrade durations
  void SetStaffTimeValue(float percent);        // stores 1 - percent / 100
  float StaffEfficiencyValue() const;           // factor on the work-cycle time
  void SetStaffEfficiencyValue(float percent);  // stores 1 - percent / 100
  float StudyAddPriceValue() const;             // factor on delivery income from research
  void SetStudyAddPriceValue(float percent);    // stores 1 + percent / 100
  float StaffAddPriceValue() const;             // factor on delivery income from staff
  void SetStaffAddPriceValue(float percent);    // stores 1 + percent / 100
  int CarNum() const;
  void SetCarNum(int value);
  int StaffNum() const;
  void SetStaffNum(int value);
  float CostDown() const;  // factor on prices, stored as given
  void SetCostDown(float factor);
  int GetrewardNum() const;
  void SetGetrewardNum(int value);
  // Dock only: the ship type being built (empty for none), whether a ship is being built and
  // how many of its parts are placed.
  std::string ShipID() const;
  void SetShipID(const std::string& value);
  bool isBuildShip() const;
  void SetisBuildShip(bool value);
  int ShipPartNum() const;
  void SetShipPartNum(int value);
  // Gantry cranes only: the material stock.
  int PlaceWoodnum() const;
  void SetPlaceWoodnum(int value);

  // Derived, recomputed at every read. The level lists are read at CurrentLv, so callers check
  // the level against MaxLv first.
  int MaxLv() const { return static_cast<int>(UpPrice.size()); }
  float UpTime() const;
  // Seconds left of the running construction or upgrade, from the current level's duration:
  // 0 once it is over, never more than the whole duration (a clock set back).
  double RemainTime() const;
  double RemainUpgradeTime() const;
  int UpFee() const;
  float Time() const;        // seconds one work cycle takes
  int VisitorSpeed() const;  // work cycles per minute
  float Income() const;      // income of one delivery
  int profit() const;        // income per minute

  // The saved values, each under the site ID followed by its own suffix.
  enum class Saved : int {
    Lv,
    Building,
    BuildFinish,
    BeginBuildTime,
    Upgradeing,
    UpgradCan,
    BeginUpGradeTime,
    AddUnitPrice,
    Efficiency,
    StaffTime,
    StaffEfficiency,
    StudyAddPrice,
    StaffAddPrice,
    CarNum,
    StaffNum,
    CostDown,
    RewardNum,
    ShipID,
    IsBuildShip,
    ShipPartNum,
    PlaceWoodnum,
    Count
  };
  // The handle of one saved value in the running game's store. Handles are interned once per
  // store and ID and kept with the record (and its copies), so a read builds no key text.
  keel::Store::Key Key(Saved value) const {
    return keys_.Get(GameDataManager::Instance()->GetStore(), ID, static_cast<std::size_t>(value));
  }

  static const keel::StoreKeys<static_cast<std::size_t>(Saved::Count)>::Suffixes kSuffixes;

 private:
  keel::StoreKeys<static_cast<std::size_t>(Saved::Count)> keys_{kSuffixes};
};
KEEL_JSON_FIELDS(BuildingTData, ID, Name, Des, IconName, PreviewPictureNameBig, Property, BaseValue,
                 Level, StaffID, UpPrice, WaitTime, Reward1, Reward2, Reward3, Relyon, UpgradeDes,
                 Capacity, ResearchDes, ResearchTip, isStudy, Researchname, PreviewPictureNamesmall,
                 isFrontBuilding)

}  // namespace Oxbeam
