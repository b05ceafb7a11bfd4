// The panel data objects, one class per panel, named after it; only the guide's dialog carries
// a value of its own here.
#pragma once

#include <string>

#include "engine/ui/UILevel.h"

namespace Oxbeam {

#define OXBEAM_EMPTY_PANEL_DATA(Panel) \
  class Panel##Data : public keel::UIPanelData {};

OXBEAM_EMPTY_PANEL_DATA(LoadingUI)
OXBEAM_EMPTY_PANEL_DATA(UImain)
OXBEAM_EMPTY_PANEL_DATA(OfflineUI)
OXBEAM_EMPTY_PANEL_DATA(BuildUI)
OXBEAM_EMPTY_PANEL_DATA(BuildBusy)
OXBEAM_EMPTY_PANEL_DATA(BuildingUpgradeUI)
OXBEAM_EMPTY_PANEL_DATA(VaultUI)
OXBEAM_EMPTY_PANEL_DATA(StudyUI)
OXBEAM_EMPTY_PANEL_DATA(StudyItemUI)
OXBEAM_EMPTY_PANEL_DATA(StudyBusy)
OXBEAM_EMPTY_PANEL_DATA(ShipOrderUI)
OXBEAM_EMPTY_PANEL_DATA(OrderUI)
OXBEAM_EMPTY_PANEL_DATA(OrderSkipUI)
OXBEAM_EMPTY_PANEL_DATA(ShipItemUI)
OXBEAM_EMPTY_PANEL_DATA(UITask)
OXBEAM_EMPTY_PANEL_DATA(TaskRewardUI)
OXBEAM_EMPTY_PANEL_DATA(LvUI)
OXBEAM_EMPTY_PANEL_DATA(GetMoneyUI)
OXBEAM_EMPTY_PANEL_DATA(GetDiamondUI)
OXBEAM_EMPTY_PANEL_DATA(DoubleRewardUI)
OXBEAM_EMPTY_PANEL_DATA(TimeHalvedUI)
OXBEAM_EMPTY_PANEL_DATA(TJUI)
OXBEAM_EMPTY_PANEL_DATA(ShopUI)
OXBEAM_EMPTY_PANEL_DATA(UIFiveStar)
OXBEAM_EMPTY_PANEL_DATA(UISetting)
OXBEAM_EMPTY_PANEL_DATA(UIGuideMask)
OXBEAM_EMPTY_PANEL_DATA(UIRewardPanel)

#undef OXBEAM_EMPTY_PANEL_DATA

// The guide's dialog: the text key it shows.
class UIDialogData : public keel::UIPanelData {
 public:
  std::string Key;
};

}  // namespace Oxbeam
