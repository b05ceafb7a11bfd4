// The fill runs on game time (it shows work that game time drives); the pay pop-up on real
// time, so it ends even while the game's time stands still.
#include "factory/HeadTips.h"

#include <cmath>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PlayerSettings.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/SceneRef.h"

namespace Oxbeam {

// Shows a progress bar and a pay pop-up that keep turning with the main camera. Load reads two
// paths and Awake resolves them to the image and the text. ShowProgress runs one fill at a time,
// held in fill_, and its callback is where callers can chain ShowPay. ShowPay changes the wallet
// before it looks at any visuals, so a missing text costs no money.
void HeadTips::Load(const keel::Json& fields) {
  progressPath_ = keel::JsonString(fields, "imgProgress", progressPath_);
  textPath_ = keel::JsonString(fields, "txtMsg", textPath_);
}

void HeadTips::Awake() {
  _imgProgress = SceneRef::Get<keel::Image>(GetGameObject(), progressPath_);
  _txtMsg = SceneRef::Get<keel::Text>(GetGameObject(), textPath_);
}

void HeadTips::LateUpdate() {
  if (keel::Camera* camera = keel::Camera::Main(GetScene())) {
    // Looking along the camera's forward with its up is the camera's own turn.
    GetTransform().SetRotation(camera->GetTransform().Rotation());
  }
}

void HeadTips::ShowProgress(float time, std::function<void()> callback) {
  // Without the image the callback isn't called either, so callers can't count on it where there
  // is no bar.
  if (!_imgProgress) return;
  keel::Image* image = _imgProgress;
  keel::GameObject* bar = image->GetGameObject()->Parent();
  if (bar) bar->SetActive(true);
  image->SetFillAmount(0);
  // An old fill left running would keep writing the same image and fight the new one.
  if (fill_) fill_->Kill();
  fill_ = keel::To([image] { return image->FillAmount(); },
                   [image](float f) { image->SetFillAmount(f); }, 1.0f, time);
  fill_->SetEase(keel::Ease::Linear)
      .SetTarget(image)
      .SetOwner(GetGameObject())
      .OnComplete([bar, callback = std::move(callback)] {
        // Hidden before the callback, which may start the next ShowProgress and show the bar
        // again.
        if (bar) bar->SetActive(false);
        if (callback) callback();
      });
}

void HeadTips::StopAnim() {
  if (!_imgProgress) return;
  if (keel::GameObject* bar = _imgProgress->GetGameObject()->Parent()) bar->SetActive(false);
  _imgProgress->SetFillAmount(0);
  if (fill_) fill_->Kill(false);
  fill_.reset();
}

void HeadTips::ShowPay(double value) {
  double amount = std::trunc(value) + 1;
  if (DataManager* data = GameEntry::Data()) {
    data->AddMoney(amount);
    // The yard earned it, whether the vault had room or not.
    data->Income().Record(GetEngine().GetTime().time, amount);
  }
  if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshMoney);
  if (!_txtMsg) return;
  keel::GameObject* pop = _txtMsg->GetGameObject()->Parent();
  auto* group = pop ? pop->GetComponent<keel::CanvasGroup>() : nullptr;
  if (pop) pop->SetActive(true);
  if (group) group->alpha = 1;
  std::string text = Util::Num2String(amount);  // the int2String short format
  text.insert(text.begin(), '+');
  _txtMsg->SetText(text);
  keel::Transform& t = _txtMsg->GetTransform();
  // With reduced motion the amount fades where it appeared.
  if (!PlayerSettings::ReducedMotion())
    keel::DoLocalMoveY(t, kPayTo, 1)->SetEase(keel::Ease::Linear).SetUpdate(true);
  if (!group) return;
  keel::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 1)
      ->SetEase(keel::Ease::Linear)
      .SetUpdate(true)
      .SetOwner(pop)
      .OnComplete([pop, &t] {
        pop->SetActive(false);
        keel::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, kPayFrom, p.z});
      });
}

KEEL_REGISTER_COMPONENT(HeadTips);

}  // namespace Oxbeam
