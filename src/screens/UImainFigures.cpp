// The main screen's figures: the wallet, income per minute and the two slots.
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/Shortfall.h"
#include "screens/UImain.h"

namespace Oxbeam {

void UImain::FindFigureWidgets() {
  Num_money = WidgetPart<keel::Text>("Top/GoldBar/Num_money");
  Progress_money = WidgetPart<keel::Image>("Top/GoldBar/MoneyLimitBg/Progress_money");
  Text_Diamond = WidgetPart<keel::Text>("Top/DiamondBar/Text_Diamond");
  Text_earn = WidgetPart<keel::Text>("Stats/Add_earn/Text_earn");
  Text_build = WidgetPart<keel::Text>("Stats/Add_build/Text_build");
  Text_study = WidgetPart<keel::Text>("Stats/Add_study/Text_study");
  vaultFull_ = Widget("Top/GoldBar/VaultFull");
  if (Progress_money) moneyFillColor_ = Progress_money->color;
  Connect("Top/GoldBar/VaultFull", [] {
    GameEntry::Audio()->PlaySound("TX_Sn_button");
    Shortfall::VaultTrip(nullptr);
  });
}

void UImain::ShowIncome() {
  // What the yard really paid over the last minute, boosts and halved times included as they
  // paid; it falls as soon as the yard stops.
  if (Text_earn) Text_earn->SetText(DataManager::MeasuredIncome());
  incomeShownAt_ = GetEngine().GetTime().time;
}

void UImain::WatchIncome() {
  if (GetEngine().GetTime().time - incomeShownAt_ >= kIncomeRefreshSeconds) ShowIncome();
}

void UImain::ShowVaultFull(bool full) {
  // Income past the limit is lost: the money bar turns to the warning colour and a tag leads to
  // the vault, whose next level holds more.
  if (vaultFull_) vaultFull_->SetActive(full);
  if (Progress_money) Progress_money->color = full ? kVaultFullColor : moneyFillColor_;
}

void UImain::RefreshData() {
  DataManager* data = GameEntry::Data();
  double money = data->Money(), limit = data->MoneyLimit();
  if (Num_money) Num_money->SetText(UtilExtension::double2String(money));
  if (Progress_money)
    Progress_money->SetFillAmount(limit > 0 ? static_cast<float>(money / limit) : 1);
  ShowVaultFull(data->IsFullMoney());
  if (Text_Diamond) Text_Diamond->SetText(UtilExtension::double2String(data->Diamond()));
  ShowIncome();
  if (Text_build) Text_build->SetText(std::to_string(data->buildingNum()) + " / 1");
  if (Text_study) Text_study->SetText(std::to_string(data->StudyingNum()) + " / 1");
}

}  // namespace Oxbeam
