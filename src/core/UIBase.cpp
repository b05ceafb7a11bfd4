// Panel subscriptions and the camera-touch rule around panel life steps.
#include "core/UIBase.h"

#include "core/AudioManager.h"
#include "core/CameraManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Bound.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace Oxbeam {

// Input is accepted again each time the panel is shown; OnHide, OnClose and the start of
// CloseAnimated clear the same flag.
void UIBase::OnShow() {
  keel::UIPanel::OnShow();
  m_HandleAble = true;
}

void UIBase::OnHide() {
  keel::UIPanel::OnHide();
  m_HandleAble = false;
}

void UIBase::OnInit(std::shared_ptr<UIPanelData> uiData) {
  keel::UIPanel::OnInit(std::move(uiData));
  m_HandleAble = true;
  m_ResLoader = std::make_unique<keel::ResLoader>(GetEngine().GetAssets());
  // The list takes in every event ID, so DoEvent receives all of them and an override picks out
  // its own. Unsubscribe walks this same list, so it must not change while the panel is
  // subscribed.
  events.assign(kAllEventIDs.begin(), kAllEventIDs.end());
  if (EventManager* bus = GameEntry::Event()) {
    for (EventID id : events)
      bus->Register(id, this, [this](int key, const EventParams& param) { Dispatch(key, param); });
    subscribed_ = true;
  }
  m_IsInit = true;
  if (Level() != UILevel::Common)
    if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(false);
}

void UIBase::OnClose() {
  keel::UIPanel::OnClose();
  m_HandleAble = false;
  UnbindButtons();
  // A panel closed before OnInit has neither a loader nor subscriptions to give back.
  if (m_IsInit) {
    if (m_ResLoader) m_ResLoader->Recycle();
    m_ResLoader.reset();
    Unsubscribe();
  }
  // CloseUI by class drops the panel from the pop-up list before closing it, so the count covers
  // only the others. With one other pop-up still open it is 1, and camera touch stays blocked.
  UIManager* ui = GameEntry::UI();
  if (ui && ui->GetAllPopUICount() == 0)
    if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(true);
}

void UIBase::Unsubscribe() {
  // OnClose and OnDestroy both come here; the flag turns the second call into a no-op.
  if (!subscribed_) return;
  subscribed_ = false;
  if (EventManager* bus = GameEntry::Event())
    for (EventID id : events) bus->UnRegister(id, this);
}

void UIBase::Dispatch(int key, const EventParams& param) {
  // Events that arrive while the panel is hidden are dropped, not queued, so a panel shown again
  // has to refresh itself.
  if (!GetGameObject()->ActiveInHierarchy()) return;
  DoEvent(static_cast<EventID>(key), param);
}

void UIBase::PlayButtonSound() {
  if (AudioManager* audio = GameEntry::Audio()) audio->PlaySound("YX_button", false, nullptr);
}

keel::Button* UIBase::BindButton(const std::string& path, std::function<void()> action) {
  keel::GameObject* object = Widget(path);
  if (!object) return nullptr;
  auto* button = object->GetComponent<keel::Button>();
  if (!button) {
    keel::Log::Error(PanelName() + " has no button at " + path);
    return nullptr;
  }
  // The token is kept beside the raw pointer because the button may be destroyed before the panel
  // closes.
  bound_.push_back({button, button->AliveToken(), button->onClick.AddListener(std::move(action))});
  return button;
}

bool UIBase::CloseAnimated(const std::function<keel::TweenPtr()>& hide) {
  if (closing_ || IsClosed()) return false;
  closing_ = true;
  m_HandleAble = false;
  // The panel may be closed another way while the animation plays, so the callback checks again
  // before closing it.
  auto close = keel::Bound(this, [this] {
    if (!IsClosed()) GameEntry::UI()->CloseUI(this);
  });
  keel::TweenPtr animation = hide ? hide() : nullptr;
  if (animation)
    animation->OnComplete(close);
  else
    close();
  return true;
}

void UIBase::UnbindButtons() {
  // The token is read first; a destroyed button must not be touched, and its listener went with
  // it.
  for (const BoundButton& b : bound_)
    if (*b.alive) b.button->onClick.RemoveListener(b.listener);
  bound_.clear();
}

keel::GameObject* UIBase::Widget(const std::string& path) const {
  keel::GameObject* found = GetGameObject()->Find(path);
  if (!found) keel::Log::Error(PanelName() + " has no widget " + path);
  return found;
}

}  // namespace Oxbeam
