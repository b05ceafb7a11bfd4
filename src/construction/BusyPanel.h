// What the two busy panels share (the construction slot's and the research slot's): the job
// that holds the slot with its time left and diamond price, the early finish, and closing
// itself, as its close button does, once the job is over.
#pragma once

#include <memory>
#include <string>

#include "construction/SitePanelBase.h"

namespace keel {
class Text;
}

namespace Oxbeam {

class BusyPanel : public SitePanelBase {
 public:
  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void ClearUIComponents() override;
  // The price and time; the panel closes itself once the job is over.
  void Update() override;
  // The finish button: the early finish, then the panel closes (not on a diamond shortfall).
  void Finish();

 protected:
  // Takes the job that holds the slot and shows it; false (logged) when none is named.
  virtual bool LoadJob() = 0;
  virtual bool JobRunning() const = 0;
  virtual double JobRemaining() const = 0;
  // Pays and ends the job; false after the diamond shortfall.
  virtual bool FinishJob() = 0;
  // The job's icon, the localized name and state.
  void ShowJob(const std::string& icon, const std::string& nameKey, const std::string& stateKey);

 private:
  bool loaded_ = false;
  keel::Text* price_ = nullptr;
  keel::Text* time_ = nullptr;
};

}  // namespace Oxbeam
