// Tween timing under time scales, speed-based moves, loops, sequences and kills.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Tweens.h"

namespace keel {
namespace {

class Tweening : public testing::EngineFixture {
 protected:
  Transform& Make(const char* name) { return GetScene().CreateObject(name)->GetTransform(); }
};

TEST_F(Tweening, ScaledTweenSlowsWithTimeScaleAndUnscaledDoesNot) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  engine_->SetTimeScale(0.5);
  DoMoveX(a, 10, 1.0)->SetEase(Ease::Linear);
  DoMoveX(b, 10, 1.0)->SetEase(Ease::Linear).SetUpdate(true);
  Frames(25);  // 0.5 s of real time
  EXPECT_NEAR(a.Position().x, 2.5f, 1e-3);
  EXPECT_NEAR(b.Position().x, 5.0f, 1e-3);
  engine_->SetTimeScale(0);
  Frames(25);
  EXPECT_NEAR(a.Position().x, 2.5f, 1e-3);
  EXPECT_FLOAT_EQ(b.Position().x, 10.0f);
}

TEST_F(Tweening, SpeedBasedDurationComesFromTheDistance) {
  Transform& t = Make("piece");
  t.SetPosition({0, 0, 2});
  bool done = false;
  DoMoveZ(t, 8, 3.0)->SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Frames(99);  // 1.98 s of the 2 s the 6 units take at 3 units a second
  EXPECT_FALSE(done);
  EXPECT_NEAR(t.Position().z, 2 + 3 * 1.98f, 1e-3);
  Frames(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(t.Position().z, 8);
}

TEST_F(Tweening, DelayAndYoyoLoopsEndWhereTheyBegan) {
  Transform& t = Make("button");
  int completions = 0;
  DoScale(t, 0.85f, 0.1)
      ->SetEase(Ease::Linear)
      .SetDelay(0.1)
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  Frames(5);  // still in the delay
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
  Frames(5);  // end of the first loop
  EXPECT_NEAR(t.LocalScale().x, 0.85f, 1e-4);
  Frames(5);
  EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, SequencePlacesItemsEndToEndWithoutDrift) {
  Transform& t = Make("log");
  std::vector<std::string> events;
  auto seq = MakeSequence();
  seq->Append(DoMoveX(t, 4, 2.0)->SetSpeedBased().SetEase(Ease::Linear))
      .AppendInterval(0.5)
      .AppendCallback(
          [&] { events.push_back("callback@" + std::to_string(engine_->GetTime().frameCount)); })
      .Append(DoMoveX(t, 0, 4.0)->SetSpeedBased().SetEase(Ease::Linear))
      .OnComplete(
          [&] { events.push_back("done@" + std::to_string(engine_->GetTime().frameCount)); });
  Frames(3, 0.3);  // 0.9 s: leftover time of each frame carries into the next item
  EXPECT_NEAR(t.Position().x, 1.8f, 1e-4);
  Frames(4, 0.3);  // 2.1 s: past the first move (2 s), inside the interval
  EXPECT_FLOAT_EQ(t.Position().x, 4);
  EXPECT_TRUE(events.empty());
  Frames(2, 0.3);  // 2.7 s: callback at 2.5 s, second move 0.2 s in
  EXPECT_EQ(events, (std::vector<std::string>{"callback@9"}));
  EXPECT_NEAR(t.Position().x, 4 - 0.8f, 1e-4);
  Frames(3, 0.3);  // 3.6 s: second move ends at 3.5 s
  EXPECT_EQ(events, (std::vector<std::string>{"callback@9", "done@12"}));
  EXPECT_FLOAT_EQ(t.Position().x, 0);
}

TEST_F(Tweening, KillWithAndWithoutCompletion) {
  Transform& a = Make("a");
  Transform& b = Make("b");
  int completed = 0;
  TweenPtr ta = DoMoveY(a, 5, 1.0)->OnComplete([&] { ++completed; }).shared_from_this();
  DoMoveY(b, 5, 1.0)->OnComplete([&] { ++completed; });
  Frames(10);
  ta->Kill(false);
  EXPECT_EQ(Kill(&b, true), 1);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(b.Position().y, 5);
  float frozen = a.Position().y;
  Frames(60);
  EXPECT_FLOAT_EQ(a.Position().y, frozen);
  EXPECT_EQ(engine_->Tweens().ActiveCount(), 0u);
}

// A completion run by a kill may start the next move of the same target: that one lives on.
TEST_F(Tweening, KillByTargetSparesTweensItsCallbacksStart) {
  Transform& a = Make("a");
  DoMoveX(a, 4, 1.0)->SetTarget(&a).OnComplete([&] { DoMoveY(a, 3, 0.5)->SetTarget(&a); });
  DoMoveZ(a, 2, 1.0)->SetTarget(&a);
  Frames(2);
  EXPECT_EQ(Kill(&a, true), 2);
  EXPECT_EQ(engine_->Tweens().ActiveCount(&a), 1u);
  Frames(30);
  EXPECT_FLOAT_EQ(a.Position().y, 3);
}

TEST_F(Tweening, DestroyedTargetEndsItsTweensQuietly) {
  GameObject* go = GetScene().CreateObject("doomed");
  bool completed = false;
  DoMoveX(go->GetTransform(), 3, 0.5)->OnComplete([&] { completed = true; });
  Frames(5);
  GetScene().Destroy(go);
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine_->Tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, DelayTimerFiresOnceAfterItsSeconds) {
  int fired = 0;
  DoDelay(0.1, [&] { ++fired; });
  Frames(4);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  Frames(10);
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace keel
