// The busy panel of the research slot: the running research, its time left and its early
// finish with diamonds.
#pragma once

#include <memory>

#include "construction/BusyPanel.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

struct ResearchItemData;

class StudyBusy : public BusyPanel {
 public:
  static constexpr const char* Name = "StudyBusy";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;

  ResearchItemData* data = nullptr;

 protected:
  bool LoadJob() override;
  bool JobRunning() const override;
  double JobRemaining() const override;
  bool FinishJob() override;

 private:
  std::shared_ptr<StudyBusyData> data_;
};

}  // namespace Oxbeam
