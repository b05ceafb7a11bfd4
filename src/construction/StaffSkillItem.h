// One skill of a site's staff member on the staff tab: its value at the staff level, the next
// value, or the level that unlocks it, or that it is at its top.
#pragma once

#include "construction/PanelWidgets.h"

namespace Oxbeam {

struct StaffItemData;

class StaffSkillItem {
 public:
  void Bind(keel::GameObject* row) { w_ = PanelWidgets(row, "StaffSkillItem " + row->Name()); }
  void Init(const StaffItemData& skill);

  static constexpr keel::Color kDesColor{54 / 255.0f, 79 / 255.0f, 203 / 255.0f, 1};
  static constexpr keel::Color kLockedColor{107 / 255.0f, 107 / 255.0f, 107 / 255.0f, 1};

 private:
  PanelWidgets w_;
};

}  // namespace Oxbeam
