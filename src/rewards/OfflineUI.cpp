// The amount is computed in double precision: long absences at a high income never wrap.
#include "rewards/OfflineUI.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rewards/MoneyReward.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

// Works out an offline payout when the panel opens and pays it once, plain or doubled after a
// completed advertisement view. OnOpen stores the amount in num and both Take methods pay from it,
// so it has to run before either of them. Amount gives a tenth of the income for the absence: 600
// a minute over 3600 seconds is 600 / 60 * 3600 * 0.1 = 3600.
double OfflineUI::Amount(double minuteGains, double offSeconds) {
  // The comparisons are negated so that a NaN ends here as 0 too, along with zero and negative
  // input.
  if (!(offSeconds > 0) || !(minuteGains > 0)) return 0;
  // nearbyint keeps the default rounding: exact halves go to the even neighbour.
  return std::nearbyint(minuteGains / 60 * offSeconds * 0.1);
}

bool OfflineUI::ShouldOffer() {
  DataManager* data = GameEntry::Data();
  return data->offTime() > kMinSeconds && data->IsGetoffTime();
}

void OfflineUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<OfflineUIData>(uiData);
  OnClick(
      "Bg/Button_get", [this] { TakePlain(); }, true);
  OfferForAd("Bg/Button_AD", AdsType::JL_offLineReward, [this] { TakeDoubled(); });
}

void OfflineUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnOpen(uiData);
  DataManager* data = GameEntry::Data();
  double away = data->offTime();
  num = Amount(data->MinuteGains(), away);
  if (keel::GameObject* bar = Widget("Bg/Progress"))
    if (auto* fill = bar->GetComponent<keel::Image>())
      fill->SetFillAmount(static_cast<float>(away / kFullBarSeconds));
  SetText("Bg/Text_jd", Util::Time2String(away));
  SetText("Bg/Text_money1", MoneyReward::Text(num, UtilExtension::double2String));
  SetText("Bg/Text_money2", UtilExtension::double2String(2 * num));
}

void OfflineUI::TakePlain() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  // The claim is taken before anything is paid, so a second tap stops here.
  if (!Claim()) return;
  MoneyReward::Pay(num);
  FlyReward("TX_AddMoney", "GoldBar");
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ClosePanel();
}

// RequestAd has already taken the claim when this runs; another Claim() here would return false
// and lose the reward.
void OfflineUI::TakeDoubled() {
  TimedRewards::HoldOffInterstitial();
  GameEntry::Data()->addMoneyUP(2 * num);
  FlyReward("TX_AddMoney", "GoldBar");
  GameEntry::Event()->Send(EventID::RefreshMoney);
  ClosePanel();
}

}  // namespace Oxbeam
