// A row reads its slot's text at every fill; which buttons it offers follows from the record
// and the order counters.
#include "orders/OrderItem.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/ComponentRegistry.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/ShipMake.h"
#include "factory/SiteNames.h"
#include "orders/OrderBook.h"
#include "orders/OrderSkipUI.h"
#include "orders/ShipOrderUI.h"
#include "rewards/MoneyReward.h"
#include "rewards/SDKManager.h"

namespace Oxbeam {
namespace {
// Draws one order slot as a panel row and carries out the row's three buttons. Awake connects the
// buttons, init redraws the row from the saved text and sets num, and Accept, Skip and Claim load
// slot num again instead of relying on what was drawn. The counters of the running order sit in
// DataManager and are shared by the rows, so what one row may do depends on an order another row
// started. Each action that succeeds sends RefreshOrderData.
keel::Effect* EffectAt(keel::GameObject* row, const char* path) {
  keel::GameObject* o = row->Find(path);
  return o ? o->GetComponent<keel::Effect>() : nullptr;
}
}  // namespace

void OrderItem::Awake() {
  ComponentEx::Awake();
  keel::GameObject* row = GetGameObject();
  // The listener keeps copies of this and action; row and path are used only while binding, so
  // nothing refers to Awake's locals later. A missing button is logged and the others are still
  // connected.
  auto bind = [&](const char* path, void (OrderItem::*action)()) {
    keel::GameObject* o = row->Find(path);
    if (auto* button = o ? o->GetComponent<keel::Button>() : nullptr)
      button->onClick.AddListener([this, action] {
        GameEntry::Audio()->PlaySound("TX_Sn_button");
        (this->*action)();
      });
    else
      keel::Log::Error("OrderItem " + row->Name() + ": no button " + path);
  };
  bind("AcceptBtn", &OrderItem::Accept);
  bind("SkipBtn", &OrderItem::Skip);
  bind("ClaimBtn", &OrderItem::Claim);
}

// A path the row does not have is passed over without a log.
void OrderItem::Show(const char* path, bool shown) {
  if (keel::GameObject* o = GetGameObject()->Find(path)) o->SetActive(shown);
}

void OrderItem::SetText(const char* path, const std::string& text) {
  keel::GameObject* o = GetGameObject()->Find(path);
  if (auto* label = o ? o->GetComponent<keel::Text>() : nullptr) label->SetText(text);
}

void OrderItem::init(int i) {
  num = i;
  orderinfo = GameEntry::GameData()->GetString(OrderRecord::Key(i), "");
  // Stays empty when the slot cannot be read; otherwise it holds seven strings in the field order
  // of the saved text.
  s.clear();
  std::optional<OrderRecord> order = OrderRecord::Load(i);
  if (order)
    s = {order->shipID,
         order->shipName,
         order->icon,
         std::to_string(order->baseReward),
         std::to_string(order->extraReward),
         order->accepted ? "true" : "false",
         std::to_string(order->shipCount)};
  // Every part that depends on the state is hidden first, so a row filled again, say from running
  // to claimable, keeps nothing of its former state.
  for (const char* path : {"AcceptBtn", "SkipBtn", "ClaimBtn", "RunningBg", "RunningFx",
                           "RunningText", "Progress", "Done", "VaultNote"})
    Show(path, false);
  if (keel::Effect* fx = EffectAt(GetGameObject(), "RunningFx")) fx->Stop();
  // Without a record no button is offered, and the name, icon and reward texts keep what they last
  // showed.
  if (!order) return;
  DataManager* data = GameEntry::Data();
  if (!order->accepted) {
    Show("AcceptBtn", true);
  } else {
    Show("RunningBg", true);
    Show("RunningFx", true);
    if (keel::Effect* fx = EffectAt(GetGameObject(), "RunningFx")) fx->Play();
    // The finished count belongs to the running order, and Accept refuses a second one while it
    // runs. For a count of 3, the third finished ship brings the claim button; at 2 the row shows
    // progress.
    if (order->shipCount == data->ShipFinishNum()) {
      Show("ClaimBtn", true);
      Show("Done", true);
      // A claim at the money limit pays only what the vault can still take: the row says so.
      double reward = static_cast<double>(order->baseReward) + order->extraReward;
      if (MoneyReward::Receivable(reward) < reward) {
        Show("VaultNote", true);
        std::string note = "+";
        note += MoneyReward::Text(reward, Util::Num2String);
        SetText("VaultNote", note);
      }
    } else {
      Show("RunningText", true);
      // The tutorial's boat is built to the end: its order offers no skip.
      Show("SkipBtn", order->shipID != OrderBook::kGuideShip);
      Show("Progress", true);
      keel::GameObject* bar = GetGameObject()->Find("Progress/Fill");
      if (auto* image = bar ? bar->GetComponent<keel::Image>() : nullptr)
        image->SetFillAmount(OrderBook::Progress());
    }
  }
  SetText("ShipName", UtilExtension::AsLocalization(order->shipName));
  keel::GameObject* icon = GetGameObject()->Find("Icon");
  UtilExtension::SetIcon(icon ? icon->GetComponent<keel::Image>() : nullptr, order->icon);
  std::string count = "x";
  count += std::to_string(order->shipCount);
  SetText("Count", count);
  SetText("BaseReward/Num", Util::Num2String(order->baseReward));
  SetText("ExtraReward/Num", Util::Num2String(order->extraReward));
}

void OrderItem::Accept() {
  std::optional<OrderRecord> order = OrderRecord::Load(num);
  if (!order || order->accepted) return;
  DataManager* data = GameEntry::Data();
  // Neither branch accepts the row's order: the player has to settle or skip the running one and
  // then tap again.
  if (data->isBeginOrder()) {
    if (data->ShipNumNeed() == data->ShipFinishNum())
      GameEntry::Tips()->ShowTips(OrderBook::NotSettled);
    else
      GameEntry::UI()->OpenUI<OrderSkipUI>(UILevel::PopUI);
    return;
  }
  // Until TutorialAccepted is saved, the tutorial's order is handed to the panel and nothing is
  // accepted here.
  if (order->shipID == OrderBook::kGuideShip &&
      !GameEntry::GameData()->GetBool(OrderBook::TutorialAccepted, false)) {
    if (panel) panel->Refreshinfo_Yd();
    return;
  }
  // The dock is looked up before anything is saved, so a missing one leaves the order unaccepted
  // and no order begun.
  ShipMake* dock = OrderBook::Dock();
  if (!dock) {
    keel::Log::Error("no dock to build the order");
    return;
  }
  data->SetisBeginOrder(true);
  order->accepted = true;
  // Must be saved before init below, which reads the slot's text again and would otherwise still
  // offer the accept button.
  order->Save(num);
  data->SetOrderNum(num);
  // The dock's ship type is the order's type ID (the name field is a text key).
  dock->BeginOrder(order->shipID, std::max(1, order->shipCount));
  init(num);
  GameEntry::Event()->Send(EventID::RefreshOrderData);
}

void OrderItem::Skip() {
  const char* tip = "";
  if (!OrderBook::CanSkip(&tip)) {
    if (*tip) GameEntry::Tips()->ShowTips(tip);
    return;
  }
  std::optional<OrderRecord> order = OrderRecord::Load(num);
  // Refuses the tutorial's boat here as well, so a call that does not come from the hidden button
  // cannot skip it.
  if (!order || order->shipID == OrderBook::kGuideShip) return;
  // Copied out now, so the answer to the advertisement needs neither the row nor its record; it
  // becomes the finished count that init compares with.
  int count = order->shipCount;
  // The order is skipped even if the item has gone meanwhile; only refreshing it is the item's.
  auto refresh = keel::Bound(this, [this] { Refresh(); });
  GameEntry::SDK()->ShowRewardAds(AdsType::JL_SkipOrder, [refresh, count](bool completed) {
    if (!completed) return;
    // The order is looked at again: it may have ended, or a ship may be sliding out, by now.
    if (!OrderBook::SkipRunningOrder(count)) return;
    refresh();
    GameEntry::Event()->Send(EventID::RefreshOrderData);
  });
}

void OrderItem::Claim() {
  std::optional<OrderRecord> order = OrderRecord::Load(num);
  DataManager* data = GameEntry::Data();
  // The running order must be this row's and have all its ships: with 3 needed, 2 finished returns
  // here without paying.
  if (!order || !order->accepted || !data->isBeginOrder() || data->OrderNum() != num ||
      data->ShipFinishNum() < data->ShipNumNeed())
    return;
  if (keel::Effect* fx = EffectAt(GetGameObject(), "RunningFx")) fx->Stop();
  Show("RunningFx", false);
  data->SetisOrdering(false);
  // Cleared before the payment and the events, so a second Claim, even one made by an event
  // handler, stops at the isBeginOrder check and the reward is paid once.
  data->SetisBeginOrder(false);
  MoneyReward::Pay(order->baseReward + order->extraReward);
  keel::GameObject* bar = GetScene().Find("GoldBar");
  // The callback captures nothing of the row, so it can run after the row is gone; the audio
  // manager is checked for the same kind of late call.
  GameEntry::Util()->DoRewardAnim("TX_AddMoney", bar, [] {
    if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound("TX_Sn_rewardGet");
  });
  EventManager* bus = GameEntry::Event();
  // Sent after the flags are cleared and the money is paid, so handlers find the order already
  // settled.
  for (EventID e : {EventID::finishOrderTask, EventID::RefreshMoney, EventID::RefreshOrderUI,
                    EventID::RefreshOrderData})
    bus->Send(e);
  GameDataManager* save = GameEntry::GameData();
  // Written on the first claim only, and after the events: a handler that runs inside Send still
  // reads false during that claim.
  if (!save->GetBool(OrderBook::TutorialClaimed, false))
    save->SetBool(OrderBook::TutorialClaimed, true);
}

KEEL_REGISTER_COMPONENT(OrderItem);

}  // namespace Oxbeam
