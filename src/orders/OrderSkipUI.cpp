// The dialog shows the running order's ship and finishes the order for a watched
// advertisement, looked at again when the answer comes.
#include "orders/OrderSkipUI.h"

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/ui/Image.h"
#include "factory/SiteNames.h"
#include "orders/OrderBook.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {

// Shows the running order's ship in a popup and ends that order for a watched advertisement.
// OnOpen takes the picture from the dock's ship and binds the buttons. Skip asks OrderBook before
// the advertisement and acts through it again in the callback, because the order may have changed
// meanwhile; success goes out as two events before the dialog closes.
void OrderSkipUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<OrderSkipUIData>(uiData);
  Bg = Widget("Bg");
}

void OrderSkipUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScale(Bg);
  DataManager* data = GameEntry::Data();
  BuildingTData* dock = data->GetBuildingTData(Sites::ShipMake);
  if (ShipInfoData* type = dock ? data->GetShipInfoData(dock->ShipID()) : nullptr)
    UtilExtension::SetIcon(WidgetPart<keel::Image>("Bg/ShipIcon"), type->ShipIconBig);
  BindButton("Bg/SkipBtn", [this] {
    PlayButtonSound();
    Skip();
  });
  BindButton("Bg/CloseBtn", [this] {
    PlayButtonSound();
    OnCloseClick();
  });
}

void OrderSkipUI::Skip() {
  const char* tip = "";
  if (!OrderBook::CanSkip(&tip)) {
    if (*tip) GameEntry::Tips()->ShowTips(tip);
    return;
  }
  // The order is skipped even if the panel has gone meanwhile; only closing it is the panel's.
  auto close = keel::Bound(this, [this] { OnCloseClick(); });
  GameEntry::SDK()->ShowRewardAds(AdsType::JL_SkipOrder, [close](bool completed) {
    if (!completed) return;
    if (!OrderBook::SkipRunningOrder(GameEntry::Data()->ShipNumNeed())) return;
    GameEntry::Event()->Send(EventID::RefreshOrderUI);
    GameEntry::Event()->Send(EventID::RefreshOrderData);
    close();
  });
}

void OrderSkipUI::OnCloseClick() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr; });
}

void OrderSkipUI::ClearUIComponents() {
  Bg = nullptr;
}

}  // namespace Oxbeam
