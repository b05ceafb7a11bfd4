// The busy panel of the research slot: the running research, its time left and its early
// finish with diamonds.
#pragma once

#include <memory>

#include "construction/SitePanelBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct ResearchItemData;

class StudyBusy : public SitePanelBase {
 public:
  static constexpr const char* Name = "StudyBusy";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;
  // The price and time; the panel closes itself once the research is over.
  void Update() override;
  void Finish();

  ResearchItemData* data = nullptr;

 private:
  std::shared_ptr<StudyBusyData> data_;
  keel::Text* price_ = nullptr;
  keel::Text* time_ = nullptr;
};

}  // namespace Oxbeam
