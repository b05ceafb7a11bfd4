// The tutorial's first finger calls OpenBuilding on the timber yard: the camera goes to the
// yard's own view and its construction panel opens, as a tap on the yard would open it.
#pragma once

#include "engine/Component.h"

namespace Oxbeam {

class GudeStep1 : public keel::Component {
 public:
  static constexpr const char* kOpenedFlag = "引导打开木材采集区建造弹窗完成";
  static constexpr float kViewSize = 30;

  void OpenBuilding();

 private:
  void Arrived();
};

}  // namespace Oxbeam
