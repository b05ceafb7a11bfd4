// The first case that applies decides what the row shows: top level, locked, or now and next.
#include "construction/StaffSkillItem.h"

#include "core/UtilExtension.h"
#include "data/StaffItemData.h"
#include "data/TableMath.h"

namespace Oxbeam {
namespace {
std::string Percent(const StaffItemData& skill, int level) {
  return std::to_string(ListAt(skill.NumList, level, skill.ID, "NumList")) + "%";
}
}  // namespace

void StaffSkillItem::Init(const StaffItemData& skill) {
  w_.SetIcon("Icon", skill.IconName);
  w_.SetLocalized("Des", skill.Des);
  w_.Hide({"MaxBox", "LockBox", "Next"});
  int count = static_cast<int>(skill.NumList.size());
  keel::Color des = kDesColor;
  if (skill.currentLv >= count - 1) {
    w_.SetActive("MaxBox", true);
    // A saved level past the list shows the top value.
    w_.SetText("Value", Percent(skill, std::min(skill.currentLv, count - 1)));
  } else if (skill.currentLv < skill.unlockLv) {
    w_.SetActive("LockBox", true);
    w_.SetText("LockBox/Text",
               UtilExtension::AsLocalization("lv.**", std::to_string(skill.unlockLv)));
    w_.SetText("Value", Percent(skill, skill.unlockLv));
    des = kLockedColor;
  } else {
    w_.SetText("Value", Percent(skill, skill.currentLv));
    w_.SetActive("Next", true);
    w_.SetText("Next/Num", Percent(skill, skill.currentLv + 1));
  }
  w_.SetColor("Des", des);
}

}  // namespace Oxbeam
