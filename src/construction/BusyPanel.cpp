// The job is read from its slot at opening and its state fresh every frame.
#include "construction/BusyPanel.h"

#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

// Keeps the two texts that change every frame and wires the buttons; the icon, name and state are
// written through ShowJob() instead.
void BusyPanel::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  price_ = w_.TextAt("Bg/Button_Finish/Price/Num");
  time_ = w_.TextAt("Bg/TimeBox/Time");
  w_.OnClick("Bg/Header/CloseBtn", [this] { Leave(Exit::PopOut); });
  w_.OnClick("Bg/Button_Finish", [this] { Finish(); });
}

void BusyPanel::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  // The result must be stored before Update() runs, because Update() closes the panel when no job
  // was loaded.
  loaded_ = LoadJob();
  Update();
}

void BusyPanel::ShowJob(const std::string& icon, const std::string& nameKey,
                        const std::string& stateKey) {
  w_.SetIcon("Bg/Icon", icon);
  w_.SetLocalized("Bg/Name", nameKey);
  w_.SetLocalized("Bg/State", stateKey);
}

void BusyPanel::Update() {
  // Keeps a panel that is already leaving from starting its exit again.
  if (IsClosing()) return;
  // The order matters: the job is asked for its state only after one was loaded.
  if (!loaded_ || !JobRunning()) {
    Leave(Exit::PopOut);
    return;
  }
  double remain = JobRemaining();
  if (price_) price_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  if (time_) time_->SetText(Util::Time2String(remain));
  if (remain <= 0) Leave(Exit::PopOut);
}

void BusyPanel::Finish() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (!loaded_ || IsClosing()) return;
  // A false means the diamonds fell short, and the panel then stays open with the job still
  // running.
  if (FinishJob()) CloseNow();
}

void BusyPanel::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  price_ = time_ = nullptr;
}

}  // namespace Oxbeam
