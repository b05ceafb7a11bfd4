// The staff of a site: skill bonuses per staff level, prices and the saved staff level.
#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/StaffItemData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct ShipStaffData : BaseData {
  std::string Name, Des;
  std::string IconName;
  std::vector<int> RevenueBuff;    // skill 0: unit-price bonus in percent per staff level
  std::vector<int> WorkSpeedBuff;  // skill 1: work-time reduction in percent per staff level
  std::vector<int> LevelUpBuff;    // skill 2: upgrade-time reduction in percent per staff level
  std::vector<int> Price;          // diamond price of each level; the count is the maximum
  std::vector<std::string> SkillIcon, SkillDes;
  // The site; for the line pairs the common prefix, and the staff serves both lines.
  std::string BuildingID;
  std::vector<int> SkillUnlockLv;  // staff level at which skills 0, 1, 2 unlock

  // Key ID + "lv".
  int CurrentLv() const;
  void SetCurrentLv(int value);

  int UpFee() const;
  int MaxLV() const { return static_cast<int>(Price.size()); }
  bool isMaxLV() const { return CurrentLv() >= MaxLV(); }

  // Skill views 0, 1, 2. Each fills the row's one shared view and returns it, so a caller copies
  // what it needs before asking for the next one.
  StaffItemData& addFee() { return FillSkill(0, RevenueBuff); }
  StaffItemData& EfficiencyUp() { return FillSkill(1, WorkSpeedBuff); }
  StaffItemData& reduceTime() { return FillSkill(2, LevelUpBuff); }

 private:
  StaffItemData& FillSkill(int skill, const std::vector<int>& numbers);
  StaffItemData skillView_;
};
KEEL_JSON_FIELDS(ShipStaffData, ID, Name, Des, IconName, RevenueBuff, WorkSpeedBuff, LevelUpBuff,
                 Price, SkillIcon, SkillDes, BuildingID, SkillUnlockLv)

}  // namespace Oxbeam
