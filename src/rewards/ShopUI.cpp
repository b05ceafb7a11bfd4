// Shop: header figures, pack amounts at the income of the moment, buying packs.
#include "rewards/ShopUI.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "factory/UIBuildingMange.h"
#include "rewards/GetDiamondUI.h"
#include "rewards/GetMoneyUI.h"
#include "rewards/RewardFlight.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {

// Fills the shop's header from DataManager and sells the packs of kPacks for diamonds. OnInit
// looks the widgets up; OnOpen writes the pack amounts, binds the buttons and sets the scroll
// position. Buy changes the balances and then sends RefreshMoney, which DoEvent answers with
// RefreshData, so header and buy buttons follow a purchase without Buy touching a widget. Button
// and picture arrays share the index of kPacks.
std::string Slots(int free) {
  std::string text = std::to_string(free);
  return text += " / 1";
}

template <typename Offer>
void OpenOffer() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  GameEntry::UI()->OpenUI<Offer>(UILevel::PopUI);
}

// Pack1 with its button widget gives "Bg/ItemList/Content/Pack1/BuyBtn_30M".
std::string PackPath(const ShopUI::Pack& pack, const char* widget) {
  std::string path = "Bg/ItemList/Content/";
  return path.append(pack.card).append("/").append(widget);
}

}  // namespace

void ShopUI::OpenAtTop() {
  // Set before the panel opens, because OnOpen scrolls the list to this value; 1 is the top.
  UIBuildingMange::Instance()->Shopwz = 1;
  GameEntry::UI()->OpenUI<ShopUI>(UILevel::PopUI);
}

void ShopUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<ShopUIData>(uiData);
  Num_money = WidgetPart<keel::Text>("Bg/Header/GoldBar_StudyUI/Num_money");
  Progress_money = WidgetPart<keel::Image>("Bg/Header/GoldBar_StudyUI/ProgressBg/Progress_money");
  Text_Diamond = WidgetPart<keel::Text>("Bg/Header/DiamondBar_StudyUI/Text_Diamond");
  Text_earn = WidgetPart<keel::Text>("Bg/Header/Earn/Text_earn");
  Text_build = WidgetPart<keel::Text>("Bg/Header/Build/Text_build");
  Text_study = WidgetPart<keel::Text>("Bg/Header/Study/Text_study");
  ItemList = WidgetPart<keel::ScrollRect>("Bg/ItemList");
  for (std::size_t i = 0; i < std::size(kPacks); ++i) {
    packButtons_[i] = WidgetPart<keel::Image>(PackPath(kPacks[i], kPacks[i].button));
    // Taken before RefreshData first marks a button unusable, so the pack's own picture is still
    // at hand when the diamonds suffice again.
    packLooks_[i] = packButtons_[i] ? packButtons_[i]->GetSprite() : nullptr;
  }
}

void ShopUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  RefreshData();
  // One reading of the income serves all the packs: at 200 a minute they are worth 1000, 2000 and
  // 6000.
  double gains = GameEntry::Data()->MinuteGains();
  for (const Pack& pack : kPacks)
    if (keel::Text* amount = WidgetPart<keel::Text>(PackPath(pack, pack.amount)))
      amount->SetText(Util::Num2String(gains * pack.minutes));
  BindButton("Bg/CloseBtn", [this] { GameEntry::UI()->CloseUI(this); });
  for (int i = 0; i < 3; ++i)
    BindButton(PackPath(kPacks[i], kPacks[i].button), [this, i] { Buy(i); });
  BindButton("Bg/Header/GoldBar_StudyUI/Add_money", [] { OpenOffer<GetMoneyUI>(); });
  BindButton("Bg/Header/DiamondBar_StudyUI/Add_Diamond", [] { OpenOffer<GetDiamondUI>(); });
  if (ItemList) ItemList->SetVerticalNormalizedPosition(UIBuildingMange::Instance()->Shopwz);
}

void ShopUI::RefreshData() {
  DataManager* data = GameEntry::Data();
  double money = data->Money(), limit = data->MoneyLimit();
  if (Num_money) Num_money->SetText(Util::Num2String(money));
  // A limit of 0 or less gives a full bar instead of a division by zero; 250 of 1000 gives 0.25.
  if (Progress_money)
    Progress_money->SetFillAmount(limit > 0 ? static_cast<float>(money / limit) : 1);
  if (Text_Diamond) Text_Diamond->SetText(Util::Num2String(data->Diamond()));
  if (Text_build) Text_build->SetText(Slots(data->buildingNum()));
  if (Text_study) Text_study->SetText(Slots(data->StudyingNum()));
  if (Text_earn) Text_earn->SetText(DataManager::MeasuredIncome());
  // With 120 diamonds the packs at 50 and 100 are usable, the one at 300 is not.
  for (std::size_t i = 0; i < std::size(kPacks); ++i)
    UtilExtension::SetUsable(packButtons_[i], packLooks_[i], data->Diamond() >= kPacks[i].price);
}

// The index is not checked here: it must be 0 to 2.
void ShopUI::Buy(int index) {
  const Pack& pack = kPacks[index];
  DataManager* data = GameEntry::Data();
  // Tested before any balance changes, so a refused purchase costs nothing; exactly the price is
  // enough.
  if (data->Diamond() < pack.price) {
    Shortfall::Diamonds();
    return;
  }
  data->UseDiamond(pack.price);
  // The income is read anew at the press: at 200 a minute, Pack2 adds 200 * 10 = 2000.
  data->addMoneyUP(data->MinuteGains() * pack.minutes);
  RewardFlight::Money("GoldBar_StudyUI");
  // Sent last, so that RefreshData reads both balances after the purchase.
  GameEntry::Event()->Send(EventID::RefreshMoney);
}

void ShopUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  if (eventID == EventID::RefreshMoney || eventID == EventID::RefreshDataUI) RefreshData();
}

void ShopUI::ClearUIComponents() {
  Num_money = Text_Diamond = Text_earn = Text_build = Text_study = nullptr;
  Progress_money = nullptr;
  ItemList = nullptr;
  for (std::size_t i = 0; i < std::size(kPacks); ++i) {
    packButtons_[i] = nullptr;
    packLooks_[i] = nullptr;
  }
}

}  // namespace Oxbeam
