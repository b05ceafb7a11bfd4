// The job is the research the slot names; its end goes through the same research end as the
// main screen's.
#include "research/StudyBusy.h"

#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/Log.h"
#include "research/StudyJobs.h"

namespace Oxbeam {

void StudyBusy::OnInit(std::shared_ptr<UIPanelData> uiData) {
  BusyPanel::OnInit(uiData);
  data_ = BindData<StudyBusyData>(uiData);
}

bool StudyBusy::LoadJob() {
  std::string id = GameEntry::Data()->StudyID();
  data = GameEntry::Data()->GetResearchItemData(id);
  if (!data) {
    keel::Log::Error("StudyBusy: the research slot names no research item (" + id + ")");
    return false;
  }
  ShowJob(data->IconName, data->ID, "研究中");
  return true;
}

bool StudyBusy::JobRunning() const {
  return StudyJobs::Running(*data);
}

double StudyBusy::JobRemaining() const {
  return data->RemainUpgradeTime();
}

bool StudyBusy::FinishJob() {
  return StudyJobs::FinishEarly(data->ID) != StudyJobs::Early::Short;
}

}  // namespace Oxbeam
