// A research overview row of a site under construction: the time left with its bar, and the
// early finish with diamonds.
#pragma once

#include "construction/PanelWidgets.h"
#include "core/PoolObj.h"

namespace Oxbeam {

struct BuildingTData;

class UnlockItemBuild : public PoolObj {
 public:
  static constexpr const char* PoolName = "UnlockedItem_build";

  void Awake() override;
  void OnRecycle() override { data = nullptr; }
  void Init(BuildingTData* site);
  void Update() override;
  void finishBuild();

  BuildingTData* data = nullptr;

 private:
  PanelWidgets w_;
  keel::Text* time_ = nullptr;
  keel::Text* price_ = nullptr;
  keel::Image* bar_ = nullptr;
};

}  // namespace Oxbeam
