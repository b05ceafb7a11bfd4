// The research overview: the wallet header and one row per research site, built sites (with
// their research count or the running research) above, sites to build and sites under
// construction below.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

class LockedItem;
class UnlockItemBuild;
class UnlockedItem;
struct BuildingTData;

class StudyUI : public SitePanelBase {
 public:
  static constexpr const char* Name = "StudyUI";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void DoEvent(EventID eventID, const EventParams& param) override;

  void RefreshData();
  void RefreshBuilding();

  // The research site whose tree StudyItemUI shows next.
  std::string BID;
  std::vector<BuildingTData*> buildingList;
  std::vector<UnlockedItem*> UnlockedItemList;
  std::vector<LockedItem*> LockedItemList;
  std::vector<UnlockItemBuild*> UnlockedItembuildList;

 private:
  void ReturnRows();
  std::shared_ptr<StudyUIData> data_;
};

}  // namespace Oxbeam
