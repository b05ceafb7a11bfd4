// The main screen's order button: the launcher of the order panel and the running order's
// progress at a glance.
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "orders/OrderBook.h"
#include "orders/ShipOrderUI.h"
#include "screens/UImain.h"

namespace Oxbeam {

void UImain::BindOrderButton() {
  Button_order = Widget("Left/Button_order");
  tip_order = Widget("Left/Button_order/tip_order");
  OrderJd = Widget("Left/Button_order/OrderJd");
  claimHint_ = Widget("Left/Button_order/ClaimHint");
  Orderjd_green = WidgetPart<keel::Image>("Left/Button_order/OrderJd/Orderjd_green");
  if (Button_order) originalScale = Button_order->GetTransform().LocalScale();
  Connect("Left/Button_order", [] {
    GameEntry::Audio()->PlaySound("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<ShipOrderUI>(UILevel::PopUI);
  });
}

void UImain::StopOrderPulse() {
  if (scaleTween) scaleTween->Kill();
  scaleTween.reset();
}

void UImain::RefreshOrderBtn() {
  if (tip_order) tip_order->SetActive(false);
  if (OrderJd) OrderJd->SetActive(false);
  if (claimHint_) claimHint_->SetActive(false);
  if (!Button_order) return;
  DataManager* data = GameEntry::Data();
  keel::Transform& t = Button_order->GetTransform();
  if (!data->isBeginOrder()) {
    // No pulse while the guide's mask keeps the button from being pressed.
    if (InGuide()) {
      StopOrderPulse();
      t.SetLocalScale(originalScale);
      return;
    }
    if (scaleTween && scaleTween->IsActive()) return;  // already pulsing
    originalScale = t.LocalScale();
    scaleTween = keel::DoScale(t, originalScale * 1.2f, 1);
    scaleTween->SetLoops(-1, keel::LoopType::Yoyo).SetOwner(Button_order).SetTarget(&t);
    return;
  }
  StopOrderPulse();
  t.SetLocalScale({1, 1, 1});
  if (data->ShipFinishNum() == data->ShipNumNeed()) {
    // The dock waits for the claim, and the cranes and lines behind it fill up and stop: the
    // button says why.
    if (tip_order) tip_order->SetActive(true);
    if (claimHint_) claimHint_->SetActive(true);
    return;
  }
  if (OrderJd) OrderJd->SetActive(true);
  if (Orderjd_green) Orderjd_green->SetFillAmount(OrderBook::Progress());
}

}  // namespace Oxbeam
