// Ship panel: the figures of a ship level and buying the next one.
#include "orders/ShipItemUI.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "data/TableMath.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/UIBuildingMange.h"
#include "orders/OrderRecord.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {

// A missing root, child or Text component makes this a silent no-op, so callers can pass Bg and a
// path without checking either.
void SetText(keel::GameObject* root, const char* path, const std::string& text) {
  keel::GameObject* object = root ? root->Find(path) : nullptr;
  if (auto* t = object ? object->GetComponent<keel::Text>() : nullptr) t->SetText(text);
}

std::string Percent(int value) {
  std::string text = std::to_string(value);
  return text += "%";
}

}  // namespace

void ShipItemUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<ShipItemUIData>(uiData);
  Bg = Widget("Bg");
  if (keel::GameObject* tx = Widget("Bg/LevelUpTx")) LevelUpTx = tx->GetComponent<keel::Effect>();
  if (keel::GameObject* up = Widget("Bg/LevelBox/UpBtn"))
    upButton_ = up->GetComponent<keel::Image>();
  // The button's own sprite is taken before the first Refresh, because Refresh hands it to
  // SetUsable each time it sets the button's look.
  upLook_ = upButton_ ? upButton_->GetSprite() : nullptr;
}

void ShipItemUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScale(Bg);
  BindButton("Bg/CloseBtn", [this] { OnCloseClick(); });
  BindButton("Bg/LevelBox/UpBtn", [this] { Up(); });
  // The panel is not told its ship by an argument: ShipNameId must already be set when it opens.
  ShowShip(UIBuildingMange::Instance()->ShipNameId);
}

void ShipItemUI::ShowShip(const std::string& shipID) {
  shipdata = GameEntry::Data()->GetShipInfoData(shipID);
  // With an unknown ID shipdata stays null, and Refresh, Up and DealShipOrderInfo each return
  // early on that.
  if (!shipdata) {
    GameEntry::UI()->CloseUI(this);
    return;
  }
  SetText(Bg, "Ribbon/Name", UtilExtension::AsLocalization(shipdata->ShipName));
  if (keel::GameObject* icon = Bg ? Bg->Find("ShipBg/ShipIcon") : nullptr)
    UtilExtension::SetIcon(icon->GetComponent<keel::Image>(), shipdata->ShipIconBig);
  Refresh();
}

void ShipItemUI::Refresh() {
  if (!shipdata || !Bg) return;
  int lv = shipdata->CurrentLv();
  // Stars one and two light from levels 1 and 2 on, the third at level 3: level 0 shows none,
  // level 2 shows two, level 3 all three.
  for (int i = 0; i < 3; ++i)
    if (keel::GameObject* star = Bg->Find("Stars/Star" + std::to_string(i + 1)))
      star->SetActive(i == 2 ? lv == 3 : lv > i);
  SetText(Bg, "Efficiency/txtValue",
          Percent(ListAt(shipdata->EfficiencyValue, lv, shipdata->ID, "EfficiencyValue")));
  // The bonus is added to a base of 100 and multiplied by the level plus one: a table value of 20
  // at level 1 shows (20 + 100) * 2 = 240%.
  SetText(
      Bg, "Income/txtValue",
      Percent((ListAt(shipdata->IncomeValue, lv, shipdata->ID, "IncomeValue") + 100) * (lv + 1)));
  bool max = shipdata->isMax();
  if (keel::GameObject* box = Bg->Find("LevelBox")) box->SetActive(!max);
  // DiamondNum is indexed by the current level, so entry 0 is the price of going from level 0 to
  // 1. At the top level the box is hidden and no price is looked up.
  if (!max) {
    int price = ListAt(shipdata->DiamondNum, lv, shipdata->ID, "DiamondNum");
    SetText(Bg, "LevelBox/UpBtn/txtPrice", std::to_string(price));
    UtilExtension::SetUsable(upButton_, upLook_, GameEntry::Data()->Diamond() >= price);
  }
  SetText(Bg, "txtCount",
          UtilExtension::AsLocalization("已建造的数量：") + std::to_string(shipdata->MakeNum()));
}

void ShipItemUI::Up() {
  // The negative check matters because the level is cast to an unsigned index below, where -1
  // would become a huge number.
  if (!shipdata || shipdata->isMax() || shipdata->CurrentLv() < 0) return;
  DataManager* data = GameEntry::Data();
  int lv = shipdata->CurrentLv();
  double price = shipdata->DiamondNum[static_cast<std::size_t>(lv)];
  if (data->Diamond() < price) {
    Shortfall::Diamonds();
    return;
  }
  GameEntry::Audio()->PlaySound("TX_Sn_shipLevelUp");
  data->UseDiamond(price);
  // The level has to rise before DealShipOrderInfo, which prices from shipdata. The event goes
  // last, so its listeners find the new level and the re-priced orders already in place.
  shipdata->SetCurrentLv(lv + 1);
  DealShipOrderInfo();
  if (LevelUpTx) LevelUpTx->Play();
  Refresh();
  GameEntry::Event()->Send(EventID::RefreshShipInfo);
}

void ShipItemUI::DealShipOrderInfo() {
  if (!shipdata) return;
  for (int slot = 0; slot < OrderRecord::kSlots; ++slot) {
    // A slot the order panel never filled, or a damaged record, is left as it is.
    std::optional<OrderRecord> order = OrderRecord::Load(slot);
    // An accepted order keeps the terms it was accepted on. If slots 0 and 2 both hold this type
    // and slot 0 is accepted, only slot 2 gets a new price.
    if (!order || order->accepted || order->shipID != shipdata->ID) continue;
    order->Price(*shipdata, GetEngine().GetRandom());
    // Price changes only the copy loaded from the slot; without Save the new figures would be
    // lost.
    order->Save(slot);
  }
}

void ShipItemUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  // A changed diamond balance can turn the level button usable or grey, so the figures are redrawn
  // while the panel is open.
  if (eventID == EventID::RefreshMoney || eventID == EventID::RefreshDataUI) Refresh();
}

void ShipItemUI::OnCloseClick() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr; });
}

// These pointers are borrowed, so they are dropped and not deleted. With Bg and shipdata null, a
// late event reaches Refresh and does nothing.
void ShipItemUI::ClearUIComponents() {
  Bg = nullptr;
  LevelUpTx = nullptr;
  upButton_ = nullptr;
  upLook_ = nullptr;
  shipdata = nullptr;
}

}  // namespace Oxbeam
