// The tutorial's fingers on the timber yard call its operations: the camera goes to the yard's
// own view and its construction panel (OpenBuilding) or, once it is built, its upgrade panel
// (OpenUpgrade) opens, as a tap on the yard would open it while the guide keeps site taps off.
#pragma once

#include "engine/Component.h"
#include "factory/BuildingManage.h"

namespace Oxbeam {

class GudeStep1 : public keel::Component {
 public:
  static constexpr const char* kOpenedFlag = "引导打开木材采集区建造弹窗完成";
  static constexpr float kViewSize = 30;

  void OpenBuilding();
  void OpenUpgrade();

 private:
  void OpenPanel(SitePanel panel);
  void Arrived(SitePanel panel);
};

}  // namespace Oxbeam
