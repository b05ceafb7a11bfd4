// Saved level, price and skill views of a site's staff.
#include "data/ShipStaffData.h"

#include "core/GameDataManager.h"
#include "data/TableMath.h"

namespace Oxbeam {

int ShipStaffData::CurrentLv() const {
  return GameDataManager::Instance()->GetInt(ID + "lv", 0);
}
void ShipStaffData::SetCurrentLv(int value) {
  GameDataManager::Instance()->SetInt(ID + "lv", value);
}

int ShipStaffData::UpFee() const {
  return ListAt(Price, CurrentLv(), ID, "Price");
}

StaffItemData& ShipStaffData::FillSkill(int skill, const std::vector<int>& numbers) {
  // The empty staff row has no skill lists; its view stays empty rather than failing.
  auto text = [&](const std::vector<std::string>& list) {
    return static_cast<std::size_t>(skill) < list.size() ? list[static_cast<std::size_t>(skill)]
                                                         : std::string();
  };
  skillView_.ID = text(SkillDes);
  skillView_.Des = text(SkillDes);
  skillView_.IconName = text(SkillIcon);
  skillView_.NumList = numbers;
  skillView_.unlockLv = static_cast<std::size_t>(skill) < SkillUnlockLv.size()
                            ? SkillUnlockLv[static_cast<std::size_t>(skill)]
                            : 0;
  skillView_.currentLv = CurrentLv();
  return skillView_;
}

}  // namespace Oxbeam
