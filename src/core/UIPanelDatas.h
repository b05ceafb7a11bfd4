// The panel data objects, one class per panel, named after it; only the guide's dialog and
// finger carry values of their own.
#pragma once

#include <functional>
#include <string>

#include "engine/Vector.h"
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

// What the guide's finger darkens: nothing, the screen around its highlight frame, or the
// screen under an interface element lifted above the mask (no frame).
enum class UIFingerType { None = 0, Mask = 1, UIItem = 2 };

// The guide's finger: where it points, what a tap on it does and how many taps it waits for.
class UIFingerData : public keel::UIPanelData {
 public:
  std::function<void()> OnClick;
  // A scene point when IsWorldPoint, else a point of the interface root's plane.
  keel::Vec3 Pos{0, 0, 0};
  // Added to the finger's place after it is put at Pos.
  keel::Vec3 Offset{0, 0, 0};
  int ClickTimes = 1;
  bool IsWorldPoint = false;
  UIFingerType MaskType = UIFingerType::Mask;
};

}  // namespace Oxbeam
