// A node of a research tree: the item's icon, its connector to the prerequisite, and whether
// it is finished, available (with duration and price) or locked behind its prerequisite.
#pragma once

#include "construction/PanelWidgets.h"
#include "core/PoolObj.h"

namespace keel {
class Toggle;
class ToggleGroup;
}  // namespace keel

namespace Oxbeam {

struct ResearchItemData;

class StudyItem : public PoolObj {
 public:
  static constexpr const char* PoolName = "Studyitem";

  void Awake() override;
  void OnRecycle() override;
  // Fills the node and puts its toggle, switched off, into the tree's group.
  void Init(ResearchItemData* item, keel::ToggleGroup* group);
  void DoEvent(EventID eventID, const EventParams& param) override;
  void choseitem(bool on);

  ResearchItemData* data = nullptr;

 private:
  void ShowState();
  void ShowAvailable(bool available);
  void Choose();
  PanelWidgets w_;
  keel::Toggle* toggle_ = nullptr;
};

}  // namespace Oxbeam
