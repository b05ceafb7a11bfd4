// The row offers building only where the site's row says so and the site is one a player
// builds; a site that only comes with a production chain is never offered here.
#include "construction/LockedItem.h"

#include "construction/BuildBusy.h"
#include "construction/BuildUI.h"
#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// Fills a pooled row from one site's table data and shows at most one of two buttons, chosen by
// holding the player's money against the site's fee. Init stores the site and draws it; Refresh
// redraws the price and the buttons, and runs again on RefreshMoney. A tap on the build button
// does not rely on what was drawn: it checks the offer, the money and the construction slot again,
// then starts the job and sends the events that let views redraw.
void CloseOverview() {
  if (auto& close = ScreenRequests::Get().closeResearch) close();
}

bool Offered(const BuildingTData& site) {
  return site.isFrontBuilding && BuildUI::BuiltByConstruction(site.ID);
}
}  // namespace

void LockedItem::Awake() {
  PoolObj::Awake();
  w_ = PanelWidgets(GetGameObject(), PoolName);
  w_.OnClick("BtnBg/buildBtn", [this] { builditem(); });
  w_.OnClick("BtnBg/Btn_hui", [this] { build_hui(); });
}

void LockedItem::Init(BuildingTData* site) {
  buildingData = site;
  if (!site) return;
  w_.SetIcon("Icon", site->PreviewPictureNamesmall);
  w_.SetLocalized("Name", site->Researchname);
  w_.SetLocalized("Des", site->ResearchDes);
  w_.SetLocalized("Tip", site->ResearchTip);
  Refresh();
}

void LockedItem::Refresh() {
  // A recycled row holds no site, so a RefreshMoney that still reaches it changes nothing.
  if (!buildingData) return;
  int fee = buildingData->UpFee();
  w_.SetText("Price/Num", UtilExtension::int2String(fee));
  // Everything goes off first, so a row reused for a site that is not offered keeps no button from
  // its last one.
  w_.Hide({"BtnBg/Btn_hui", "BtnBg/buildBtn", "BtnBg"});
  if (!Offered(*buildingData)) return;
  w_.SetActive("BtnBg", true);
  // Money equal to the fee is enough: for a fee of 500, 499 shows the grey button and 500 the
  // build button. builditem compares the same way.
  bool shortOfMoney = GameEntry::Data()->Money() < fee;
  w_.SetActive(shortOfMoney ? "BtnBg/Btn_hui" : "BtnBg/buildBtn", true);
}

void LockedItem::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshMoney) Refresh();
}

void LockedItem::build_hui() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  GameEntry::Tips()->ShowTips("钱不够了");
  DataManager* data = GameEntry::Data();
  // Only money standing exactly at the limit leads on to the vault trip; otherwise the tip is all
  // that happens.
  if (data->Money() == data->MoneyLimit()) Shortfall::VaultTrip(CloseOverview);
}

void LockedItem::builditem() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  BuildingTData* site = buildingData;
  if (!site || !Offered(*site)) return;
  if (GameEntry::Data()->Money() < site->UpFee()) {
    Shortfall::Money(CloseOverview);
    return;
  }
  // Asked after the offer and the money, because SlotFree can itself release a slot that no job
  // holds.
  if (!UpgradeRules::SlotFree()) {
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<BuildBusy>(UILevel::PopUI);
    return;
  }
  if (!BuildUI::StartBuilding(site->ID)) return;
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::RefreshStudyUI);
  bus->Send(EventID::RefreshMoney);
}

KEEL_REGISTER_COMPONENT(LockedItem);

}  // namespace Oxbeam
