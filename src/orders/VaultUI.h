// The vault panel: the money limit of the vault's level and of the next one, and the vault's
// level upgrade with its price, research requirement, timer and early finish.
#pragma once

#include <memory>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct BuildingTData;

class VaultUI : public SitePanelBase {
 public:
  static constexpr const char* Name = "VaultUI";
  // Where the lower list sits: normally, and below the research box.
  static constexpr keel::Vec3 kListPos{3, -248, 0};
  static constexpr keel::Vec3 kListPosResearch{3, -284, 0};

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  // The running upgrade's bar, time and finish price.
  void Update() override;

  void RefreshUI();
  void builded();
  void OpenMoneyUI();
  void finishbuild();
  void unlockTo();
  void OnCloseClick();

  // The money limit of vault level L: Capacity[L - 1]; a level past the list shows the last
  // entry (logged), a list without entries the starting limit.
  static double CapacityAt(const BuildingTData& vault, int level);
  // The price of the upgrade from level L: UpPrice[L - 1], without any cost reduction.
  static double UpgradePrice(const BuildingTData& vault, int level);

  BuildingTData* vaultData = nullptr;

 private:
  std::shared_ptr<VaultUIData> data_;
  keel::GameObject* list_ = nullptr;
  keel::GameObject* waitBox_ = nullptr;
};

}  // namespace Oxbeam
