// Hold-to-repeat timing of hold buttons, click feedback, and the tip restarting its animation.
#include <gtest/gtest.h>

#include <vector>

#include "core/GameEntry.h"
#include "core/MyButton.h"
#include "core/TipsManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/Platform.h"
#include "platform/RecordingAudioOutput.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Buttons and tips are driven through pointer input and engine time, then judged by what results:
// listener calls, scale, position, alpha and recorded sounds. The button tests build their button
// with MakeButton after loading has passed, attach a listener or choose an animation where needed,
// and only then press. Timing is checked by advancing the engine in chosen steps instead of
// waiting.
class Feedback : public testing::GameFixture {
 protected:
  // A button in the middle of the screen, above everything.
  keel::GameObject* MakeButton(bool hold) {
    keel::GameObject* root = UI().Root();
    keel::GameObject* go = Engine().GetScene().CreateObject("HoldButton", root);
    go->AddComponent<keel::RectTransform>()->sizeDelta = {200, 100};
    go->AddComponent<keel::Image>();
    go->AddComponent<keel::Button>();
    auto* my = go->AddComponent<MyButton>();
    // Switched off while the flag changes, so that MyButton is enabled with its final hold
    // setting.
    my->SetEnabled(false);
    my->IsLongPrassButton = hold;
    my->SetEnabled(true);
    return go;
  }
};

TEST_F(Feedback, HoldButtonRepeatsAtPressThenAfterPointThreePointTwoThenEveryFiftyMs) {
  Launch();
  PassLoading();
  keel::GameObject* go = MakeButton(true);
  std::vector<double> fires;
  go->GetComponent<MyButton>()->onLongPrass.AddListener(
      [&] { fires.push_back(Engine().GetTime().time); });
  keel::Vec2 centre = UI().ScreenRectOf(go).Center();
  Engine().GetInput().SetPointer(centre, true);
  // Fine frames so the repeat times can be read to a hundredth of a second.
  const double step = 0.005;
  // The press is first seen by the next tick, one step after the current time.
  double pressedAt = Engine().GetTime().time + step;
  // 150 steps of 0.005 make 0.75 s, enough to pass the last expected repeat at 0.65 s.
  for (int i = 0; i < 150; ++i) Engine().Tick(step);
  ASSERT_GE(fires.size(), 6u);
  const double expected[] = {0, 0.3, 0.5, 0.55, 0.6, 0.65};
  // The expected times add up the gaps: 0.3, then 0.3 + 0.2 = 0.5, then 0.05 more for each repeat.
  // The tolerance of 0.011 allows about two steps of frame error.
  for (std::size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(fires[i] - pressedAt, expected[i], 0.011) << "repeat " << i;
  Engine().GetInput().SetPointer(centre, false);
  std::size_t count = fires.size();
  // 0.2 s would hold about four more repeats if the release had not ended them.
  for (int i = 0; i < 40; ++i) Engine().Tick(step);
  EXPECT_EQ(fires.size(), count) << "release stops the repeats";
}

TEST_F(Feedback, LeavingAHeldButtonStopsItsRepeats) {
  Launch();
  PassLoading();
  keel::GameObject* go = MakeButton(true);
  int fires = 0;
  go->GetComponent<MyButton>()->onLongPrass.AddListener([&] { ++fires; });
  keel::Vec2 centre = UI().ScreenRectOf(go).Center();
  Engine().GetInput().SetPointer(centre, true);
  Frames(1);
  EXPECT_EQ(fires, 1);
  Engine().GetInput().SetPointer({5, 5}, true);  // still held, but off the button
  Run(1);
  EXPECT_EQ(fires, 1);
  EXPECT_FALSE(go->GetComponent<MyButton>()->isClick);
}

TEST_F(Feedback, ScaleButtonDipsAndComesBack) {
  Launch();
  PassLoading();
  keel::GameObject* go = MakeButton(false);
  go->GetComponent<MyButton>()->animType = AnimType::Scale;
  ASSERT_TRUE(Click("HoldButton"));
  // Samples the middle of the dip; the later check, at 0.28 s in total, expects full size again.
  Run(0.08);
  EXPECT_LT(go->GetTransform().LocalScale().x, 0.95f);
  Run(0.2);
  EXPECT_NEAR(go->GetTransform().LocalScale().x, 1, 1e-4);
}

TEST_F(Feedback, PlainButtonPlaysItsClipOnClick) {
  Launch();
  PassLoading();
  MakeButton(false);
  auto* audio = dynamic_cast<RecordingAudioOutput*>(&Platform::GetAudio());
  ASSERT_NE(audio, nullptr);
  // Drops sounds recorded during launch and loading, so that only the click is compared.
  audio->sounds.clear();
  EXPECT_TRUE(Click("HoldButton"));
  EXPECT_EQ(audio->sounds, std::vector<std::string>{"YX_button"});
}

TEST_F(Feedback, SecondTipRestartsFromScaleZero) {
  Launch();
  TipsManager* tips = GameEntry::Tips();
  ASSERT_NE(tips->transBg, nullptr);
  EXPECT_FLOAT_EQ(tips->canvasGroup->alpha, 0);
  tips->ShowTips("钱不够了");
  // The message goes in as Chinese text and is shown in English, so ShowTips translates it on the
  // way.
  EXPECT_EQ(tips->txtMsg->GetText(), "Not enough money");
  Run(1.3);  // popped in, waited, now floating up and fading
  keel::Transform& bg = tips->transBg->GetTransform();
  EXPECT_GT(bg.LocalPosition().y, 10);
  EXPECT_LT(tips->canvasGroup->alpha, 0.9f);
  // Called while the first tip is still floating up. Scale, position and alpha must be back at
  // their starting values at once, before another frame runs.
  tips->ShowTips("钻石不够了");
  EXPECT_EQ(tips->txtMsg->GetText(), "Not enough diamonds");
  EXPECT_FLOAT_EQ(bg.LocalScale().x, 0);
  EXPECT_FLOAT_EQ(bg.LocalPosition().y, 0);
  EXPECT_FLOAT_EQ(tips->canvasGroup->alpha, 1);
  // At 0.5 s the new tip has popped in but not begun to rise. A leftover animation from the first
  // tip would already have moved it off zero.
  Run(0.5);
  EXPECT_NEAR(bg.LocalScale().x, 1, 1e-3) << "the first tip's animation no longer runs";
  EXPECT_FLOAT_EQ(bg.LocalPosition().y, 0);
  // Two seconds after the second call the tip has risen by 100 and faded out completely.
  Run(1.5);
  EXPECT_NEAR(bg.LocalPosition().y, 100, 1e-3);
  EXPECT_NEAR(tips->canvasGroup->alpha, 0, 1e-3);
}

}  // namespace
}  // namespace Oxbeam
