// The upgrade panel of a built site: the upgrade items of its level with the level's progress
// and rewards, the level upgrade with its research requirement, timer and early finish, and a
// second tab for the site's staff member.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "construction/SitePanelBase.h"
#include "construction/StaffSkillItem.h"
#include "core/UIPanelDatas.h"
#include "data/ShipStaffData.h"

namespace keel {
class Toggle;
}

namespace Oxbeam {

class BuildingItem;
struct BuildingTData;
struct ShipbuildItemData;

class BuildingUpgradeUI : public SitePanelBase {
 public:
  static constexpr const char* Name = "BuildingUpgradeUI";
  // The labels of the chosen and the other tab, (12, 76, 182) and (184, 222, 255).
  static constexpr keel::Color kTabOn{12 / 255.0f, 76 / 255.0f, 182 / 255.0f, 1};
  static constexpr keel::Color kTabOff{184 / 255.0f, 222 / 255.0f, 1, 1};

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  // The running upgrade's bar, time and finish price while the upgrade tab is shown.
  void Update() override;

  void ToggleUpgrade(bool on);
  void ToggleStaff(bool on);
  void RefreshUpgradeBg();
  void RefreshProgress();
  void RefreshStaff();
  void upGradeLving();
  void upGradeLv();
  void unlock();
  void UPShill();
  void OnCloseClick();

  // Level progress in single precision: itemNum / itemNumMax.
  float Ratio() const { return itemNum / itemNumMax; }

  std::string BuildingName;
  BuildingTData* buildinginfo = nullptr;
  std::vector<ShipbuildItemData*> buildingItemList;
  std::vector<BuildingItem*> ItemList;
  float itemNumMax = 0;
  float itemNum = 0;
  ShipStaffData staffData;
  std::array<StaffSkillItem, 3> StaffSkillList;
  bool ismoveTo = false;

 private:
  // Shows one tab and hides the other, with the labels' colours.
  void SelectTab(bool upgrade);
  void CountItems();
  void ShowFigures();
  void ReturnRows();
  void ShowRewards();
  // Price buttons the wallet cannot pay now look grey; a tap still says why.
  void ShowUsable();
  // Pays a level reward (money for 1 and 2, diamonds for 3) and counts it as taken.
  void PayReward(int which);
  bool UpgradeShown() const;

  std::shared_ptr<BuildingUpgradeUIData> data_;
  keel::GameObject* upgradeBg_ = nullptr;
  keel::GameObject* waitBox_ = nullptr;
  keel::Image* waitFill_ = nullptr;
  keel::Text* waitTime_ = nullptr;
  keel::Text* finishPrice_ = nullptr;
  keel::Toggle* upgradeTab_ = nullptr;
  keel::Toggle* staffTab_ = nullptr;
};

}  // namespace Oxbeam
