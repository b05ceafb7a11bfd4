// The standard panel animations and the reward flight, all in real time so they play while the
// game's time is stopped.
#include <cmath>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {
namespace {
keel::TweenPtr Fade(keel::CanvasGroup* group, float to, double duration) {
  return keel::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                  duration)
      ->SetTarget(group)
      .SetOwner(group->GetGameObject())
      .SetUpdate(true)
      .shared_from_this();
}

keel::TweenPtr FadeImage(keel::Image* image, float to, double duration) {
  return keel::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; },
                  to, duration)
      ->SetTarget(image)
      .SetOwner(image->GetGameObject())
      .SetUpdate(true)
      .shared_from_this();
}

void StopAnimations(keel::GameObject* object, keel::CanvasGroup* group) {
  keel::Kill(&object->GetTransform());
  keel::Kill(group);
}

keel::TweenPtr Real(keel::TweenPtr t, keel::Ease ease) {
  t->SetEase(ease).SetUpdate(true);
  return t;
}
}  // namespace

keel::CanvasGroup* Util::GroupOf(keel::GameObject* transBg) {
  auto* group = transBg->GetComponent<keel::CanvasGroup>();
  return group ? group : transBg->AddComponent<keel::CanvasGroup>();
}

float Util::OffScreenY(keel::GameObject* transBg) const {
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  return -(ui.LocalRectOf(transBg).Height() + ui.CanvasSize().y) / 2;
}

std::shared_ptr<keel::Sequence> Util::DoScale(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  group->alpha = 1;
  keel::Transform& t = transBg->GetTransform();
  t.SetLocalScale({0, 0, 0});
  auto seq = keel::MakeSequence();
  seq->AppendInterval(0.01)
      .Append(Real(keel::DoScale(t, 1.1f, 0.25), keel::Ease::Linear))
      .AppendInterval(0.01)
      .Append(Real(keel::DoScale(t, 1.0f, 0.1), keel::Ease::Linear));
  seq->SetUpdate(true).SetTarget(&t).SetOwner(transBg);
  return seq;
}

keel::TweenPtr Util::DoHide(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  Fade(group, 0, 0.25)->SetEase(keel::Ease::InOutQuad);
  return Real(keel::DoScale(transBg->GetTransform(), 0.0f, 0.25), keel::Ease::InOutQuad);
}

std::shared_ptr<keel::Sequence> Util::DoMoveUp(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  group->alpha = 1;
  keel::Transform& t = transBg->GetTransform();
  keel::Vec3 p = t.LocalPosition();
  t.SetLocalPosition({p.x, OffScreenY(transBg), p.z});
  auto seq = keel::MakeSequence();
  seq->AppendInterval(0.01)
      .Append(Real(keel::DoLocalMoveY(t, 30, 0.25), keel::Ease::OutQuad))
      .AppendInterval(0.01)
      .Append(Real(keel::DoLocalMoveY(t, -12, 0.3), keel::Ease::InOutQuad))
      .AppendInterval(0.01)
      .Append(Real(keel::DoLocalMoveY(t, 0, 0.2), keel::Ease::OutQuad));
  seq->SetUpdate(true).SetTarget(&t).SetOwner(transBg);
  return seq;
}

keel::TweenPtr Util::DoMoveUpBack(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  Fade(group, 0, 0.25)->SetEase(keel::Ease::InOutQuad);
  return Real(keel::DoLocalMoveY(transBg->GetTransform(), OffScreenY(transBg), 0.25),
              keel::Ease::InOutQuad);
}

std::shared_ptr<keel::Sequence> Util::DoScaleWithMask(keel::Image* imgMask,
                                                      keel::GameObject* transBg, float fade) {
  if (imgMask) {
    keel::Kill(imgMask);
    imgMask->color.a = 0;
    FadeImage(imgMask, fade, 0.26)->SetEase(keel::Ease::Linear);
  }
  return DoScale(transBg);
}

std::shared_ptr<keel::Sequence> Util::DoMoveUpWithMask(keel::Image* imgMask,
                                                       keel::GameObject* transBg, float fade) {
  if (imgMask) {
    keel::Kill(imgMask);
    imgMask->color.a = 0;
    FadeImage(imgMask, fade, 0.26)->SetEase(keel::Ease::Linear);
  }
  return DoMoveUp(transBg);
}

keel::TweenPtr Util::DoHideWithMask(keel::Image* imgMask, keel::GameObject* transBg) {
  if (imgMask) {
    keel::Kill(imgMask);
    FadeImage(imgMask, 0, 0.25)->SetEase(keel::Ease::Linear);
  }
  return DoHide(transBg);
}

keel::TweenPtr Util::DoMoveUpBackWithMask(keel::Image* imgMask, keel::GameObject* transBg) {
  if (imgMask) {
    keel::Kill(imgMask);
    FadeImage(imgMask, 0, 0.25)->SetEase(keel::Ease::Linear);
  }
  return DoMoveUpBack(transBg);
}

}  // namespace Oxbeam
