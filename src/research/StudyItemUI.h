// The research tree of one research site: its items as nodes in a grid of rows, and the detail
// box of the chosen item with its start, early finish or way to its prerequisite.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace keel {
class ToggleGroup;
}

namespace Oxbeam {

class PoolObj;
class StudyItem;
struct ResearchItemData;

class StudyItemUI : public SitePanelBase {
 public:
  static constexpr const char* Name = "StudyItemUI";
  static constexpr const char* kRowPool = "ItemRow";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  // The running item's price and time in the detail box.
  void Update() override;

  void RefreshData();
  void Showiteminfo(ResearchItemData* item);
  void upgradeing();
  void upgraded();
  void moveto();

  // The tree's node group (nodes join it as they are made).
  keel::ToggleGroup* Group() const { return group_; }

  std::string BID;
  std::vector<ResearchItemData*> researchItemDatas;
  std::vector<int> Rownum;
  std::vector<PoolObj*> ItemRowList;
  std::vector<StudyItem*> StudyItemList;
  ResearchItemData* data = nullptr;

 private:
  void BuildTree();
  void ReturnTree();
  void HideDetailButtons();
  std::shared_ptr<StudyItemUIData> data_;
  keel::GameObject* info_ = nullptr;
  keel::ToggleGroup* group_ = nullptr;
};

}  // namespace Oxbeam
