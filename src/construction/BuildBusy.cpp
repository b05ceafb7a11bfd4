// The running job is read from the slot at opening and its state fresh every frame; its early
// finish is the same one the construction and upgrade panels offer.
#include "construction/BuildBusy.h"

#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

void BuildBusy::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<BuildBusyData>(uiData);
  price_ = w_.TextAt("Bg/Button_Finish/Price/Num");
  time_ = w_.TextAt("Bg/TimeBox/Time");
  w_.OnClick("Bg/Header/CloseBtn", [this] { Leave(Exit::PopOut); });
  w_.OnClick("Bg/Button_Finish", [this] { Finish(); });
}

void BuildBusy::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  std::string holder = GameEntry::Data()->buildingID();
  buildinginfo = GameEntry::Data()->GetBuildingData(holder);
  if (!buildinginfo) {
    keel::Log::Error("BuildBusy: the construction slot names no site (" + holder + ")");
    return;
  }
  w_.SetIcon("Bg/Icon", buildinginfo->IconName);
  w_.SetLocalized("Bg/Name", buildinginfo->ID);
  w_.SetLocalized("Bg/State", buildinginfo->building() ? "建造中" : "升级中");
  Update();
}

void BuildBusy::Update() {
  if (IsClosing()) return;
  if (!buildinginfo || !UpgradeRules::JobRunning(buildinginfo->ID)) {
    Leave(Exit::PopOut);
    return;
  }
  double remain = UpgradeRules::JobRemaining(buildinginfo->ID);
  if (price_) price_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  if (time_) time_->SetText(Util::Time2String(remain));
  if (remain <= 0) Leave(Exit::PopOut);
}

void BuildBusy::Finish() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (!buildinginfo || IsClosing()) return;
  if (UpgradeRules::FinishEarly(buildinginfo->ID) != UpgradeRules::Finish::Short) CloseNow();
}

void BuildBusy::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  price_ = time_ = nullptr;
}

}  // namespace Oxbeam
