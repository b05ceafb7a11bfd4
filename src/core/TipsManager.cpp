// The tip's animation is one real-time sequence, killed and rebuilt by every new tip.
#include "core/TipsManager.h"

#include "core/PlayerSettings.h"
#include "core/UtilExtension.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Oxbeam {
namespace {
// Shows one short message at a time on widgets found by path, where "." means the component's own
// object. Load reads the paths, OnSingletonInit binds the widgets and hides the group, and both
// ShowTips forms localize their key and end in ShowText, which restarts the animation from its
// first state.
keel::GameObject* Resolve(keel::GameObject* self, const std::string& path) {
  return path == "." ? self : self->Find(path);
}
}  // namespace

void TipsManager::Load(const keel::Json& fields) {
  bgPath_ = keel::JsonString(fields, "transBg", bgPath_);
  textPath_ = keel::JsonString(fields, "txtMsg", textPath_);
  groupPath_ = keel::JsonString(fields, "canvasGroup", groupPath_);
}

void TipsManager::Bind() {
  keel::GameObject* self = GetGameObject();
  transBg = Resolve(self, bgPath_);
  keel::GameObject* text = Resolve(self, textPath_);
  txtMsg = text ? text->GetComponent<keel::Text>() : nullptr;
  keel::GameObject* group = Resolve(self, groupPath_);
  canvasGroup = group ? group->GetComponent<keel::CanvasGroup>() : nullptr;
  // A group object without a CanvasGroup gets one, so canvasGroup stays null only when the path
  // finds no object.
  if (!canvasGroup && group) canvasGroup = group->AddComponent<keel::CanvasGroup>();
}

void TipsManager::OnSingletonInit() {
  Bind();
  if (!canvasGroup) return;
  canvasGroup->alpha = 0;
  canvasGroup->blocksRaycasts = false;
}

void TipsManager::ShowTips(const std::string& key) {
  ShowText(key, UtilExtension::AsLocalization(key));
}

void TipsManager::ShowTips(const std::string& key, const std::string& value) {
  ShowText(key, UtilExtension::AsLocalization(key, value));
}

void TipsManager::ShowText(const std::string& key, const std::string& text) {
  if (!transBg || !txtMsg || !canvasGroup) {
    keel::Log::Error("TipsManager: the tip's widgets are missing; tip not shown: " + key);
    return;
  }
  txtMsg->SetText(text);
  // The old animation must end before the resets below, or it would go on writing alpha, scale and
  // position over the new tip.
  if (sequence_) sequence_->Kill();
  keel::Transform& bg = transBg->GetTransform();
  keel::Kill(&bg);
  keel::Kill(canvasGroup);
  canvasGroup->alpha = 1;
  bg.SetLocalPosition({0, 0, 0});
  bg.SetLocalScale({0, 0, 0});
  keel::CanvasGroup* group = canvasGroup;
  auto fade =
      keel::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f, 0.5);
  // A tween made from two lambdas names no object itself; the target lets Kill(canvasGroup) find
  // it.
  fade->SetEase(keel::Ease::Linear).SetTarget(group);
  // With reduced motion the tip neither pops in nor rises: it shows, waits and fades.
  bool calm = PlayerSettings::ReducedMotion();
  auto scale = keel::DoScale(bg, 1.0f, calm ? 0 : 0.25);
  scale->SetEase(keel::Ease::OutBack);
  auto rise = keel::DoLocalMoveY(bg, calm ? 0 : 100, 0.5);
  rise->SetEase(keel::Ease::Linear);
  sequence_ = keel::MakeSequence();
  // Pop-in until 0.25 s, still until 1.0 s, then rise and fade together until 1.5 s. With reduced
  // motion the pop-in takes no time, so the fade runs from 0.75 s to 1.25 s.
  sequence_->Append(scale).AppendInterval(0.75).Append(rise).Join(fade);
  sequence_->SetUpdate(true).SetTarget(&bg).SetOwner(transBg);
}

KEEL_REGISTER_COMPONENT(TipsManager);

}  // namespace Oxbeam
