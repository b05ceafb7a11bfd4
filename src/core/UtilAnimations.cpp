// The standard panel animations and the reward flight, all in real time so they play while the
// game's time is stopped. With reduced motion a panel appears in place and leaves with a short
// fade, and a reward arrives without its flight.
#include <cmath>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PlayerSettings.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {
namespace {
// The group is the tween's target, which is how StopAnimations finds a running fade. The setters
// return a reference, so shared_from_this turns the result back into a pointer the caller can
// keep.
keel::TweenPtr Fade(keel::CanvasGroup* group, float to, double duration) {
  return keel::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to,
                  duration)
      ->SetTarget(group)
      .SetOwner(group->GetGameObject())
      .SetUpdate(true)
      .shared_from_this();
}

// Targets the image itself, so a mask's fade is stopped through the image, apart from the panel's
// own animations.
keel::TweenPtr FadeImage(keel::Image* image, float to, double duration) {
  return keel::To([image] { return image->color.a; }, [image](float a) { image->color.a = a; }, to,
                  duration)
      ->SetTarget(image)
      .SetOwner(image->GetGameObject())
      .SetUpdate(true)
      .shared_from_this();
}

// Two kills are needed because sequences are filed under the transform and fades under the group.
// A hide fade left running would go on lowering the transparency of a panel that has just been
// opened again.
void StopAnimations(keel::GameObject* object, keel::CanvasGroup* group) {
  keel::Kill(&object->GetTransform());
  keel::Kill(group);
}

keel::TweenPtr Real(keel::TweenPtr t, keel::Ease ease) {
  t->SetEase(ease).SetUpdate(true);
  return t;
}

// How long a panel takes to fade out when motion is reduced.
constexpr double kCalmFade = 0.12;

// A panel shown at its place at once: a sequence that only ends, so callers may still wait on it.
std::shared_ptr<keel::Sequence> Arrived(keel::GameObject* transBg) {
  // The transform is the target here as in the full animations, so a hide that follows at once
  // also stops this sequence.
  auto seq = keel::MakeSequence();
  seq->AppendInterval(0.01);
  seq->SetUpdate(true).SetTarget(&transBg->GetTransform()).SetOwner(transBg);
  return seq;
}
}  // namespace

keel::CanvasGroup* Util::GroupOf(keel::GameObject* transBg) {
  auto* group = transBg->GetComponent<keel::CanvasGroup>();
  return group ? group : transBg->AddComponent<keel::CanvasGroup>();
}

// Half the panel's height plus half the canvas's, downwards: a panel 800 high on a canvas 1920
// high gives -1360. For a centred panel that puts its top edge at -960, exactly the lower edge of
// the canvas.
float Util::OffScreenY(keel::GameObject* transBg) const {
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  return -(ui.LocalRectOf(transBg).Height() + ui.CanvasSize().y) / 2;
}

std::shared_ptr<keel::Sequence> Util::DoScale(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  // An earlier hide leaves the group at 0, and without this the panel would grow unseen.
  group->alpha = 1;
  keel::Transform& t = transBg->GetTransform();
  if (PlayerSettings::ReducedMotion()) {
    // A hide played with full motion ends at scale 0, so the scale is restored even though nothing
    // is animated.
    t.SetLocalScale({1, 1, 1});
    return Arrived(transBg);
  }
  t.SetLocalScale({0, 0, 0});
  auto seq = keel::MakeSequence();
  // Grows to 1.1 and settles at 1.0, in 0.37 seconds with both pauses.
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
  if (PlayerSettings::ReducedMotion()) return Fade(group, 0, kCalmFade);
  // The fade runs beside the shrink and is not returned. Both last 0.25 seconds, so a caller
  // waiting on the returned shrink also waits out the fade; change the two lengths together.
  Fade(group, 0, 0.25)->SetEase(keel::Ease::InOutQuad);
  return Real(keel::DoScale(transBg->GetTransform(), 0.0f, 0.25), keel::Ease::InOutQuad);
}

std::shared_ptr<keel::Sequence> Util::DoMoveUp(keel::GameObject* transBg) {
  keel::CanvasGroup* group = GroupOf(transBg);
  StopAnimations(transBg, group);
  group->alpha = 1;
  keel::Transform& t = transBg->GetTransform();
  // Only the height is animated; x and z stay as the scene placed them, and the panel comes to
  // rest at y = 0.
  keel::Vec3 p = t.LocalPosition();
  if (PlayerSettings::ReducedMotion()) {
    t.SetLocalPosition({p.x, 0, p.z});
    return Arrived(transBg);
  }
  t.SetLocalPosition({p.x, OffScreenY(transBg), p.z});
  auto seq = keel::MakeSequence();
  // Rises past its place to 30, dips to -12 and settles at 0, in 0.78 seconds with the pauses.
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
  if (PlayerSettings::ReducedMotion()) return Fade(group, 0, kCalmFade);
  Fade(group, 0, 0.25)->SetEase(keel::Ease::InOutQuad);
  // Leaves for the same off-screen height that DoMoveUp starts from.
  return Real(keel::DoLocalMoveY(transBg->GetTransform(), OffScreenY(transBg), 0.25),
              keel::Ease::InOutQuad);
}

std::shared_ptr<keel::Sequence> Util::DoScaleWithMask(keel::Image* imgMask,
                                                      keel::GameObject* transBg, float fade) {
  // The mask is optional. Its fade runs on its own, and the returned sequence covers the panel
  // only.
  if (imgMask) {
    keel::Kill(imgMask);
    imgMask->color.a = 0;
    // 0.26 seconds equals the panel's first pause and growth (0.01 + 0.25), so the mask is fully
    // dark when the panel reaches its largest size.
    FadeImage(imgMask, fade, 0.26)->SetEase(keel::Ease::Linear);
  }
  return DoScale(transBg);
}

std::shared_ptr<keel::Sequence> Util::DoMoveUpWithMask(keel::Image* imgMask,
                                                       keel::GameObject* transBg, float fade) {
  if (imgMask) {
    keel::Kill(imgMask);
    imgMask->color.a = 0;
    // Timed to the first pause and rise of DoMoveUp, 0.01 + 0.25 seconds.
    FadeImage(imgMask, fade, 0.26)->SetEase(keel::Ease::Linear);
  }
  return DoMoveUp(transBg);
}

keel::TweenPtr Util::DoHideWithMask(keel::Image* imgMask, keel::GameObject* transBg) {
  if (imgMask) {
    keel::Kill(imgMask);
    // Starts from the mask's present transparency, so a panel closed halfway through opening
    // doesn't flash to full darkness first.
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

// ---- reward flight ---------------------------------------------------------------------------

#include "core/PoolManager.h"
#include "core/PoolObj.h"

namespace Oxbeam {
namespace {
PoolManager& Pools() {
  return GameEntry::Pool() ? *GameEntry::Pool() : *PoolManager::Instance();
}

// Icons in flight are watched through their object's life: a panel closing under them
// destroys them, and then nothing may touch them again.
struct Icon {
  // A raw pointer, valid only while the token reads true; check Alive before calling T.
  PoolObj* obj;
  std::shared_ptr<const bool> alive;
  bool Alive() const { return *alive; }
  keel::Transform& T() const { return obj->GetGameObject()->GetTransform(); }
  void Return() const {
    if (Alive()) obj->RecycleSelf();
  }
};

keel::TweenPtr Unscaled(keel::TweenPtr t, keel::Ease ease) {
  t->SetEase(ease).SetUpdate(true);
  return t;
}

// Bounces the arrived icon around the target with shrinking reach k = 4 ... 0, then returns it.
void Bounce(Icon icon, keel::Vec3 home, int k) {
  // Checked at each step, since the icon can be destroyed between one bounce and the next.
  if (!icon.Alive()) return;
  keel::Random& random = keel::Engine::Current().GetRandom();
  // The random offset is multiplied by k, so the reach falls from 80 units per axis at k = 4 to 20
  // at k = 1, and k = 0 lands exactly on home. The steps last 0.375, 0.3, 0.225, 0.15 and 0.075
  // seconds, 1.125 in all.
  float rx = random.Range(-20.0f, 20.0f), ry = random.Range(-20.0f, 20.0f);
  keel::Vec3 to = home + keel::Vec3{rx * k, ry * k, 0};
  Unscaled(keel::DoLocalMove(icon.T(), to, (k + 1) * 0.075), keel::Ease::InOutBounce)
      ->OnComplete([icon, home, k] {
        // The next bounce starts from the completion of this one, so the steps play in turn.
        if (k > 0)
          Bounce(icon, home, k - 1);
        else
          icon.Return();
      });
}
}  // namespace

// Only icon 0 reports the arrival, so objNum must be at least 1 for the callback to run in the
// full flight.
void Util::DoRewardAnim(const std::string& assetName, keel::GameObject* target,
                        std::function<void()> callback, bool needBounce, int objNum) {
  // The callback goes first, so whatever it changes is in place when the displays are told to
  // refresh.
  auto arrived = [](const std::function<void()>& done) {
    if (done) done();
    if (EventManager* bus = GameEntry::Event()) bus->Send(EventID::RefreshDataUI);
  };
  // The parent is needed too, because the icons are moved under it for the second leg. Without a
  // target the reward is still reported, at once.
  if (!target || !target->Parent()) {
    keel::Log::Error("DoRewardAnim: no target for " + assetName);
    arrived(callback);
    return;
  }
  if (PlayerSettings::ReducedMotion()) {
    // No icons fly: the reward arrives a moment later, as a landed flight would.
    auto seq = keel::MakeSequence();
    seq->AppendInterval(kCalmFade).AppendCallback(
        [arrived, callback = std::move(callback)] { arrived(callback); });
    seq->SetUpdate(true);
    return;
  }
  keel::UISystem& ui = keel::Engine::Current().GetUI();
  keel::GameObject* root = ui.Root();
  keel::Random& random = keel::Engine::Current().GetRandom();
  // The completion lambdas of all icons share one callback through this pointer instead of each
  // copying it.
  auto shared = std::make_shared<std::function<void()>>(std::move(callback));
  std::shared_ptr<const bool> targetAlive = target->AliveToken();
  for (int i = 0; i < objNum; ++i) {
    PoolObj* obj = Pools().CreateObj<PoolObj>(assetName, root);
    if (!obj) {
      // No icon to fly (the pool has said why): the reward still arrives.
      if (i == 0) arrived(*shared);
      // If a later icon can't be made, those already launched fly on and icon 0 still reports the
      // arrival.
      return;
    }
    Icon icon{obj, obj->GetGameObject()->AliveToken()};
    keel::Transform& t = icon.T();
    // An icon that has flown before ended its last bounce shrunk to scale 0.
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition({0, 0, 0});
    keel::Vec3 spread{random.Range(-400.0f, 400.0f), random.Range(-300.0f, 300.0f), 0};
    // First leg: the icons scatter from the middle for 0.6 seconds. The interface system is
    // captured by reference because it belongs to the engine and outlives this call, unlike the
    // local variables, which are copied.
    Unscaled(keel::DoLocalMove(t, spread, 0.6), keel::Ease::OutCirc)->OnComplete([=, &ui] {
      if (!icon.Alive()) return;
      if (!*targetAlive) {
        // The wallet went away while the icons spread out: they go home unseen.
        if (i == 0) arrived(*shared);
        icon.Return();
        return;
      }
      // Under the target's parent, the icon and the target share one local space, so the target's
      // local position can serve as the destination. It is read only now, after the scatter, so a
      // target that moved meanwhile is still hit.
      ui.SetParentKeepScreen(icon.obj->GetGameObject(), target->Parent());
      keel::Vec3 home = target->GetTransform().LocalPosition();
      // Each icon leaves 0.01 seconds after the one before: icon 0 lands about 1.6 seconds after
      // the start, icon 19 about 1.79.
      Unscaled(keel::DoLocalMove(icon.T(), home, 1), keel::Ease::InBack)
          ->SetDelay(i * 0.01)
          .OnComplete([=] {
            // Reported before the life check, so an icon destroyed on its way doesn't hold back
            // the reward here.
            if (i == 0) arrived(*shared);
            if (!icon.Alive()) return;
            if (!needBounce) {
              icon.Return();
              return;
            }
            // The shrink takes 1 second and the bounces 1.125, so the icon is already invisible
            // when the last bounce returns it to the pool.
            Unscaled(keel::DoScale(icon.T(), 0.0f, 1), keel::Ease::Linear);
            Bounce(icon, home, 4);
          });
    });
  }
}

}  // namespace Oxbeam
