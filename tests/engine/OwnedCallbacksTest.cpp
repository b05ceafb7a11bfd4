// Callbacks given with their owner: tweens, widget listeners and bound callbacks never reach an
// owner that has been destroyed, whether it went before the call or during it.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Bound.h"
#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/ui/UIEvent.h"

namespace keel {
namespace {

// A component that counts the calls it gets; reading a freed one is what the sanitizer catches.
class Counter : public Component {
 public:
  int calls = 0;
  void Hit() { ++calls; }
};

class OwnedCallbacks : public testing::EngineFixture {
 protected:
  // An owner on an object that outlives it: only the component goes.
  Counter* MakeOwner() {
    holder_ = GetScene().CreateObject("holder");
    return holder_->AddComponent<Counter>();
  }
  GameObject* holder_ = nullptr;
};

// Each way the engine takes a timed callback with an owner; each is armed, then its owner is
// destroyed (and freed at the end of that frame) before the time comes.
struct TimedCase {
  const char* name;
  std::function<void(Counter*, int* fired)> arm;
};

class OwnedTimedCallbacks : public OwnedCallbacks,
                            public ::testing::WithParamInterface<TimedCase> {};

TEST_P(OwnedTimedCallbacks, NeverRunOnceTheOwnerIsDestroyed) {
  Counter* owner = MakeOwner();
  int fired = 0;
  GetParam().arm(owner, &fired);
  Frames(5);
  GetScene().Destroy(owner);
  Frames(60);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(engine_->Tweens().ActiveCount(), 0u);
  EXPECT_NE(holder_->GetComponent<Counter>(), owner);
}

INSTANTIATE_TEST_SUITE_P(
    Engine, OwnedTimedCallbacks,
    ::testing::Values(
        TimedCase{"Delay",
                  [](Counter* c, int* fired) {
                    DoDelay(0.5, [c, fired] {
                      c->Hit();
                      ++*fired;
                    })->SetOwner(c);
                  }},
        TimedCase{"MoveCompletion",
                  [](Counter* c, int* fired) {
                    DoMoveX(c->GetTransform(), 3, 0.5)->SetOwner(c).OnComplete([c, fired] {
                      c->Hit();
                      ++*fired;
                    });
                  }},
        TimedCase{"MoveUpdate",
                  [](Counter* c, int* fired) {
                    DoMoveX(c->GetTransform(), 3, 0.5)->SetOwner(c).OnUpdate([c, fired] {
                      if (c->calls++ >= 5) ++*fired;  // the frames before the owner went
                    });
                  }},
        TimedCase{"SequenceStep",
                  [](Counter* c, int* fired) {
                    auto seq = MakeSequence();
                    seq->AppendInterval(0.5).AppendCallback([c, fired] {
                      c->Hit();
                      ++*fired;
                    });
                    seq->SetOwner(c);
                  }},
        TimedCase{"BoundCallbackHeldElsewhere",
                  [](Counter* c, int* fired) {
                    DoDelay(0.5, Bound(c, [c, fired] {
                              c->Hit();
                              ++*fired;
                            }));
                  }}),
    [](const ::testing::TestParamInfo<TimedCase>& info) { return std::string(info.param.name); });

TEST_F(OwnedCallbacks, ASequenceStopsAtTheStepAfterTheOneThatDestroyedItsOwner) {
  Counter* owner = MakeOwner();
  std::vector<std::string> steps;
  auto seq = MakeSequence();
  seq->AppendCallback([&] {
       steps.push_back("first");
       GetScene().Destroy(owner);
     })
      .AppendCallback([&, owner] {
        owner->Hit();
        steps.push_back("second");
      });
  seq->SetOwner(owner);
  Frames(3);
  EXPECT_EQ(steps, std::vector<std::string>{"first"});
}

TEST_F(OwnedCallbacks, AKillThatCompletesSkipsTheCallbackOfAGoneOwner) {
  Counter* owner = MakeOwner();
  GameObject* target = GetScene().CreateObject("target");
  int fired = 0;
  DoMoveX(target->GetTransform(), 3, 0.5)
      ->SetOwner(owner)
      .SetTarget(target)
      .OnComplete([owner, &fired] {
        owner->Hit();
        ++fired;
      });
  Frames(2);
  GetScene().Destroy(owner);
  Frames(1);
  EXPECT_EQ(engine_->Tweens().KillTarget(target, true), 0);  // already ended with its owner
  EXPECT_EQ(fired, 0);
}

TEST_F(OwnedCallbacks, AListenerWhoseOwnerAnEarlierListenerDestroyedIsSkippedAndDropped) {
  Counter* owner = MakeOwner();
  UIEvent<> click;
  std::vector<std::string> heard;
  click.AddListener([&] {
    heard.push_back("unowned");
    if (heard.size() == 1) GetScene().Destroy(owner);
  });
  click.AddListener(owner, [&, owner] {
    owner->Hit();
    heard.push_back("owned");
  });
  click.Invoke();
  EXPECT_EQ(heard, std::vector<std::string>{"unowned"});
  Frames(1);  // the owner is freed
  click.Invoke();
  EXPECT_EQ(click.Count(), 1u);
  EXPECT_EQ(heard, (std::vector<std::string>{"unowned", "unowned"}));
}

TEST_F(OwnedCallbacks, ABoundCallbackTellsWhatHappensInsteadOnceItsOwnerHasGone) {
  Counter* owner = MakeOwner();
  std::vector<std::string> said;
  std::function<void(bool)> answer = Bound(
      owner,
      [&, owner](bool watched) {
        owner->Hit();
        said.push_back(watched ? "granted" : "refused");
      },
      [&](bool watched) { said.push_back(watched ? "gone after watching" : "gone"); });
  answer(true);
  GetScene().Destroy(owner);
  Frames(1);
  answer(true);
  answer(false);
  EXPECT_EQ(said, (std::vector<std::string>{"granted", "gone after watching", "gone"}));
}

}  // namespace
}  // namespace keel
