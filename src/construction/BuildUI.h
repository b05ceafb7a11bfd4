// The construction panel of a site not built yet: its picture and description, the build
// button with the construction time and price, the way to a missing research, and while the
// construction runs its progress and the early finish with diamonds.
#pragma once

#include <memory>
#include <string>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct BuildingTData;

class BuildUI : public SitePanelBase {
 public:
  static constexpr const char* Name = "BuildUI";
  // Set by the first construction started here; that first start also closes the panel.
  static constexpr const char* kFirstBuildFlag = "引导开始建造木材采集区";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  // The running construction's price, bar and time.
  void Update() override;

  void init();
  // The build button looks grey while the money does not pay it; a tap still says why.
  void ShowUsable();
  void builded();
  void FinishBuild();
  void moveto();

  // Sites that become level 1 by their own construction; the others come with a production
  // chain, so no construction of theirs is offered or started.
  static bool BuiltByConstruction(const std::string& siteID);
  // The chain site whose construction brings a site that is never built on its own.
  static std::string ChainSite(const std::string& siteID);
  // Starts the construction of siteID when money and the slot allow, taking the slot and the
  // price; false (logged) when the site cannot be built now. Shortfall and busy slot are left
  // to the caller.
  static bool StartBuilding(const std::string& siteID);

  std::string BuildingName;
  BuildingTData* buildinginfo = nullptr;
  bool ismoveTo = false;

 private:
  std::shared_ptr<BuildUIData> data_;
  keel::GameObject* diamondButton_ = nullptr;
  keel::Text* diamondPrice_ = nullptr;
  keel::Image* progress_ = nullptr;
  keel::Text* time_ = nullptr;
};

}  // namespace Oxbeam
