// Effects under a paused game clock move on in real time, and only then.
#include "core/PSHelper.h"
#include "engine/Effect.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class PSHelperTest : public testing::GameFixture {};

TEST_F(PSHelperTest, PausedGameStillPlaysItsEffectsInRealTime) {
  Launch();
  keel::Scene& scene = Engine().GetScene();
  keel::GameObject* root = scene.CreateObject("升级特效");
  keel::GameObject* hidden = scene.CreateObject("sparks", root);
  hidden->SetActive(false);
  auto* own = root->AddComponent<keel::Effect>();
  auto* child = hidden->AddComponent<keel::Effect>();
  own->duration = child->duration = 5;
  root->AddComponent<PSHelper>();
  own->Play();
  Frames(30);  // game time runs: the effect plays by itself, the helper adds nothing
  EXPECT_NEAR(own->PlayTime(), 0.5, 1e-6);
  EXPECT_FALSE(child->IsPlaying());
  Engine().SetTimeScale(0);
  Frames(60);
  EXPECT_NEAR(own->PlayTime(), 1.5, 1e-6);
  EXPECT_TRUE(child->IsPlaying());  // inactive effects were collected too
  EXPECT_NEAR(child->PlayTime(), 1.0, 1e-6);
}

}  // namespace
}  // namespace Oxbeam
