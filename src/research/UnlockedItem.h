// A research overview row of a built research site: how many of its research items are done,
// or the running one with its time, and the button to the site's research tree.
#pragma once

#include "construction/PanelWidgets.h"
#include "core/PoolObj.h"

namespace Oxbeam {

struct BuildingTData;
struct ResearchItemData;

class UnlockedItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "UnlockedItem";

  void Awake() override;
  void OnRecycle() override;
  void Init(BuildingTData* site);
  void DoEvent(EventID eventID, const EventParams& param) override;
  // The running item's time and bar.
  void Update() override;
  void openStudyItemUI();

  BuildingTData* BuildingData = nullptr;
  int MaxItemnum = 0;
  int Itemnum = 0;
  ResearchItemData* studyitem = nullptr;
  bool isstudy = false;

 private:
  void Count();
  void ShowRunning();
  PanelWidgets w_;
  keel::Text* count_ = nullptr;
  keel::Image* bar_ = nullptr;
};

}  // namespace Oxbeam
