// Placing the finger and its frame, the mask's look per mask type, the looping tap animation and
// the tap count.
#include "guide/UIFinger.h"

#include <cmath>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {
namespace {

// Puts a widget's pivot on a point of the interface root's plane.
void PutAt(keel::GameObject* widget, keel::Vec3 rootPoint) {
  if (!widget || !widget->Parent()) return;
  keel::UISystem& ui = widget->GetScene()->GetEngine().GetUI();
  keel::Vec2 screen = ui.RootToScreenPoint({rootPoint.x, rootPoint.y});
  keel::Vec2 want = ui.ScreenToLocalPoint(widget->Parent(), screen);
  keel::Vec2 now = ui.ParentLocalPointOf(widget);
  keel::Vec3 lp = widget->GetTransform().LocalPosition();
  widget->GetTransform().SetLocalPosition({lp.x + want.x - now.x, lp.y + want.y - now.y, lp.z});
}

}  // namespace

void UIFinger::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIFingerData>(uiData);
  FindWidgets();
  FadeInMask();
  if (data_->IsWorldPoint && btnFinger) {
    Util* util = GameEntry::Util();
    keel::Vec3 screen = util->WorldPointToScreenPoint(data_->Pos);
    data_->Pos = util->ScreenPointToUIPoint(btnFinger->GetGameObject(), {screen.x, screen.y});
    data_->Pos.z = 0;
  }
  switch (data_->MaskType) {
    case UIFingerType::UIItem:
      if (Fouce) Fouce->SetActive(false);
      // The lifted element takes the taps; the hand resting on it is drawn above it and lets
      // them through.
      if (btnFinger) {
        if (auto* hand = btnFinger->GetComponent<keel::Image>()) hand->raycastTarget = false;
        btnFinger->GetGameObject()->AddComponent<keel::SortingOrder>()->sortingOrder =
            kHandOverLiftedOrder;
      }
      break;
    case UIFingerType::None:
      if (Mask) Mask->GetGameObject()->SetActive(false);
      break;
    case UIFingerType::Mask:
      break;
  }
  Place();
  auto tap = [this] { OnFingerClick(); };
  if (btnFinger) btnFinger->onClick.AddListener(this, tap);
  if (frameButton_) frameButton_->onClick.AddListener(this, tap);
  PlayTapAnimation();
}

void UIFinger::FindWidgets() {
  Fouce = Widget("Fouce");
  if (Fouce) frameButton_ = Fouce->GetComponent<keel::Button>();
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  if (keel::GameObject* finger = Widget("btnFinger"))
    btnFinger = finger->GetComponent<keel::Button>();
  clickanimation = Widget("btnFinger/clickanimation");
  hand_ = Widget("btnFinger/Hand");
  // What the frame highlights shows through the darkening.
  if (Mask) Mask->SetCutOut(Fouce);
}

void UIFinger::FadeInMask() {
  if (!Mask) return;
  keel::Image* mask = Mask;
  keel::Color target = mask->color;
  target.a = kMaskAlpha;
  keel::To([mask] { return mask->color; }, [mask](keel::Color c) { mask->color = c; }, target,
           kMaskFadeSeconds)
      ->SetEase(keel::Ease::Linear)
      .SetUpdate(true)
      .SetOwner(GetGameObject());
}

void UIFinger::Place() {
  PutAt(Fouce, data_->Pos);
  if (!btnFinger) return;
  keel::GameObject* finger = btnFinger->GetGameObject();
  PutAt(finger, data_->Pos);
  keel::Transform& t = finger->GetTransform();
  t.SetLocalPosition(t.LocalPosition() + data_->Offset);
  // Near the right edge of the screen the hand points from the other side, so it stays on it.
  keel::UISystem& ui = GetEngine().GetUI();
  if (ui.ScreenRectOf(finger).xMax > GetEngine().ScreenSize().x) {
    keel::Vec3 scale = t.LocalScale();
    t.SetLocalScale({-std::abs(scale.x), scale.y, scale.z});
  }
}

// The hand presses towards its fingertip and a ring spreads from the tip, over and over, in
// real time; the frame breathes with it.
void UIFinger::PlayTapAnimation() {
  constexpr double kPress = 0.45;
  keel::GameObject* owner = GetGameObject();
  auto loop = [owner](const keel::TweenPtr& tween, keel::Ease ease, keel::LoopType type) {
    tween->SetEase(ease).SetLoops(-1, type).SetUpdate(true).SetOwner(owner);
  };
  if (hand_) {
    keel::Transform& t = hand_->GetTransform();
    loop(keel::DoLocalMove(t, t.LocalPosition() + keel::Vec3{0, 14, 0}, kPress),
         keel::Ease::InOutQuad, keel::LoopType::Yoyo);
    loop(keel::DoScale(t, 0.9f, kPress), keel::Ease::InOutQuad, keel::LoopType::Yoyo);
  }
  if (clickanimation) {
    keel::Transform& t = clickanimation->GetTransform();
    t.SetLocalScale(keel::Vec3::One() * 0.3f);
    loop(keel::DoScale(t, 1.4f, 2 * kPress), keel::Ease::OutQuad, keel::LoopType::Restart);
    if (auto* ring = clickanimation->GetComponent<keel::Image>()) {
      keel::Color faded = ring->color;
      faded.a = 0;
      loop(keel::To([ring] { return ring->color; }, [ring](keel::Color c) { ring->color = c; },
                    faded, 2 * kPress),
           keel::Ease::InQuad, keel::LoopType::Restart);
    }
  }
  if (Fouce && Fouce->ActiveSelf())
    loop(keel::DoScale(Fouce->GetTransform(), 1.06f, kPress), keel::Ease::InOutQuad,
         keel::LoopType::Yoyo);
}

void UIFinger::OnFingerClick() {
  if (IsClosed()) return;
  std::shared_ptr<const bool> alive = AliveToken();
  if (data_->OnClick) data_->OnClick();
  if (!*alive || IsClosed()) return;
  // A count of 0 or less given by a script closes at the first tap rather than never.
  if (--data_->ClickTimes <= 0) GameEntry::UI()->CloseUI(this);
}

void UIFinger::OnClose() {
  UIBase::OnClose();
  if (btnFinger) btnFinger->onClick.RemoveAllListeners();
  if (frameButton_) frameButton_->onClick.RemoveAllListeners();
}

void UIFinger::ClearUIComponents() {
  Fouce = nullptr;
  Mask = nullptr;
  btnFinger = nullptr;
  clickanimation = nullptr;
  frameButton_ = nullptr;
  hand_ = nullptr;
}

}  // namespace Oxbeam
