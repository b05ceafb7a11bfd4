// The order panel fills its rows from the saved slots each time something changes them.
#include "orders/ShipOrderUI.h"

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "factory/ShipMake.h"
#include "orders/OrderBook.h"
#include "orders/OrderItem.h"

namespace Oxbeam {

void ShipOrderUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<ShipOrderUIData>(uiData);
  Bg = Widget("Bg");
  // Emptied first so that a repeated OnInit does not append a second set of rows.
  orderItems.clear();
  for (int i = 0; i < OrderBook::kSlots; ++i) {
    OrderItem* row = WidgetPart<OrderItem>("Bg/Orders/Order" + std::to_string(i));
    if (row) row->panel = this;
    // A missing row is stored as null instead of being skipped, which keeps the index in
    // orderItems equal to the slot number; FillRows relies on that.
    orderItems.push_back(row);
  }
}

keel::Random& ShipOrderUI::r() const {
  return GetEngine().GetRandom();
}

void ShipOrderUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScale(Bg);
  DataManager* data = GameEntry::Data();
  GameDataManager* save = GameEntry::GameData();
  ShipList = data->GetShipInfoDataList();
  // Until the tutorial order is accepted, each opening writes the tutorial orders again. After
  // that, new orders are drawn only when isOrdering is false; otherwise the saved slots stand.
  // Setting the flag is what keeps the next opening from replacing the offers.
  if (!save->GetBool(OrderBook::TutorialAccepted, false)) {
    OrderBook::WriteTutorialOrders();
    data->SetisOrdering(true);
  } else if (!data->isOrdering()) {
    RefreshOrderdata();
    data->SetisOrdering(true);
  }
  BindButton("Bg/CloseBtn", [this] { OnCloseClick(); });
  // Runs after the slots are written, since the rows are filled from the save.
  FillRows();
  // One flag at most is set per opening: the first opening sets PanelOpened, the second
  // PanelOpenedToClaim, and later ones change neither.
  if (!save->GetBool(OrderBook::PanelOpened, false))
    save->SetBool(OrderBook::PanelOpened, true);
  else if (!save->GetBool(OrderBook::PanelOpenedToClaim, false))
    save->SetBool(OrderBook::PanelOpenedToClaim, true);
}

void ShipOrderUI::RefreshOrderdata() {
  for (int i = 0; i < OrderBook::kSlots; ++i) OrderBook::Refresh(i, r());
}

// Replaces just the slot named by OrderNum, leaving the other offers alone. A number outside the
// slots is logged and nothing is changed.
void ShipOrderUI::RefreshOrderdataT() {
  int slot = GameEntry::Data()->OrderNum();
  if (slot < 0 || slot >= OrderBook::kSlots) {
    keel::Log::Error("the accepted order's slot " + std::to_string(slot) + " is no order slot");
    return;
  }
  OrderBook::Refresh(slot, r());
}

void ShipOrderUI::FillRows() {
  bool all = GameEntry::GameData()->GetBool(OrderBook::TutorialClaimed, false);
  for (int i = 0; i < static_cast<int>(orderItems.size()); ++i) {
    OrderItem* row = orderItems[static_cast<std::size_t>(i)];
    if (!row) continue;
    bool shown = all || i == 0;
    row->GetGameObject()->SetActive(shown);
    // A hidden row is neither repaired nor filled; that waits until a call that shows it.
    if (!shown) continue;
    // A slot whose text was damaged gets a fresh order rather than an empty row.
    std::string text = GameEntry::GameData()->GetString(OrderRecord::Key(i), "");
    // Repair has to come before init, so that the row is filled from a slot that can be read.
    if (text.empty() || !OrderRecord::Parse(text)) OrderBook::Repair(i, r());
    row->init(i);
  }
}

void ShipOrderUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  DataManager* data = GameEntry::Data();
  switch (eventID) {
    case EventID::RefreshOrderUI:
      // Unlike OnOpen, which redraws all the slots, this replaces only the accepted order's slot
      // once the tutorial order has been accepted. While isOrdering is true the event merely
      // refills the rows.
      if (!data->isOrdering()) {
        if (GameEntry::GameData()->GetBool(OrderBook::TutorialAccepted, false))
          RefreshOrderdataT();
        else
          RefreshOrderdata();
        data->SetisOrdering(true);
      }
      FillRows();
      break;
    case EventID::finishOrderTask:
      // Only noted here; OnCloseClick sends the matching event when the panel closes.
      isCpAD = true;
      break;
    case EventID::RefreshOrderData:
      // The running row's progress (and its claim once the last ship is out) shows live.
      FillRows();
      break;
    default:
      break;
  }
}

void ShipOrderUI::Refreshinfo_Yd() {
  DataManager* data = GameEntry::Data();
  GameEntry::GameData()->SetString(OrderRecord::Key(0), "引导船#木船#Img_tj_ship0#200#20#true#1");
  // From here on OnOpen no longer calls WriteTutorialOrders. The record and this flag are saved
  // before the dock is started, so they stand even if there is no dock.
  GameEntry::GameData()->SetBool(OrderBook::TutorialAccepted, true);
  data->SetisBeginOrder(true);
  if (ShipMake* dock = OrderBook::Dock()) dock->BeginOrder(OrderBook::kGuideShip, 1);
  // The hook is optional: an empty one is skipped.
  if (auto& aside = ScreenRequests::Get().mainScreenAsideForTutorial) aside();
  GameEntry::Event()->Send(EventID::ShowMaterialNum, {std::string("wood")});
  OnCloseClick();
}

void ShipOrderUI::OnCloseClick() {
  CloseAnimated([this] {
    if (isCpAD) {
      // Cleared before the event is sent, so one finished order leads to one PlayCpAD, even if a
      // listener closes the panel again.
      isCpAD = false;
      GameEntry::Event()->Send(EventID::PlayCpAD, {std::string("完成订单条件")});
    }
    return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr;
  });
}

void ShipOrderUI::OnClose() {
  UIBase::OnClose();
  // With the list empty, an event that arrives after closing makes FillRows loop over nothing
  // instead of touching old rows.
  orderItems.clear();
}

void ShipOrderUI::ClearUIComponents() {
  Bg = nullptr;
  orderItems.clear();
}

}  // namespace Oxbeam
