// Routine waits under time scales, stopping by name and with the owner.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Routine.h"

namespace keel {
namespace {

// Supplies small routines that write down when they get past their waits, so that the tests can
// check the order and the exact frame. StartRoutine runs a routine up to its first wait at once;
// frames then advance the waits. Marks carry the engine's frame count, and at the default 0.02 s
// step a wait of 1 s ends on frame 50. Names identify a routine within its owner, which is how the
// tests count and stop them.
class Host : public Component {
 public:
  std::vector<std::string> marks;
  Routine WaitScaled(double s) {
    co_await Seconds{s};
    marks.push_back("scaled@" + std::to_string(GetEngine().GetTime().frameCount));
  }
  Routine WaitReal(double s) {
    co_await RealSeconds{s};
    marks.push_back("real@" + std::to_string(GetEngine().GetTime().frameCount));
  }
  Routine Ticker() {
    for (;;) {
      marks.push_back("tick");
      co_await NextFrame{};
    }
  }
  Routine Child() {
    marks.push_back("child-begin");
    co_await Seconds{0.1};
    marks.push_back("child-end");
  }
  Routine Parent() {
    co_await Child();
    marks.push_back("parent-after-child");
  }
  // Restarts itself under the same name, like the minute stamp.
  Routine Relay(int* count) {
    // Counts at the start of each round, before the wait, so the count is one ahead of the waits
    // completed.
    ++*count;
    co_await Seconds{1};
    StartRoutine("relay", Relay(count));
  }
  Routine Once() {
    marks.push_back("once");
    co_return;
  }
};

class Routines : public testing::EngineFixture {
 protected:
  Host* MakeHost() { return GetScene().CreateObject("host")->AddComponent<Host>(); }
};

TEST_F(Routines, ScaledWaitFollowsTimeScaleAndRealWaitDoesNot) {
  Host* host = MakeHost();
  engine_->SetTimeScale(0.5);
  host->StartRoutine("a", host->WaitScaled(1.0));  // needs 2 s of real time at half speed
  host->StartRoutine("b", host->WaitReal(1.0));
  // 49 frames are 0.98 s, one frame short of the real wait.
  Frames(49);
  EXPECT_TRUE(host->marks.empty());
  Frames(1);
  EXPECT_EQ(host->marks, (std::vector<std::string>{"real@50"}));
  // 100 frames are 2 s of real time and 1 s at half speed, so the scaled wait ends on frame 100.
  Frames(50);
  EXPECT_EQ(host->marks, (std::vector<std::string>{"real@50", "scaled@100"}));
}

TEST_F(Routines, TimeScaleZeroHoldsScaledWaitsOnly) {
  Host* host = MakeHost();
  engine_->SetTimeScale(0);
  host->StartRoutine("a", host->WaitScaled(0.1));
  host->StartRoutine("b", host->WaitReal(0.1));
  Frames(100);
  // 0.1 s is 5 frames. The real wait ends there while the scaled one makes no progress in any of
  // the 100 frames.
  EXPECT_EQ(host->marks, (std::vector<std::string>{"real@5"}));
  engine_->SetTimeScale(1);
  Frames(5);
  // The held wait still needs its full 0.1 s once time runs again: 100 + 5 = frame 105.
  EXPECT_EQ(host->marks, (std::vector<std::string>{"real@5", "scaled@105"}));
}

TEST_F(Routines, StopByNameAndWithTheOwner) {
  Host* host = MakeHost();
  host->StartRoutine("tick", host->Ticker());
  host->StartRoutine("other", host->Ticker());
  EXPECT_EQ(engine_->Routines().Count(host, "tick"), 1u);
  host->StopRoutine("tick");
  EXPECT_EQ(engine_->Routines().Count(), 1u);
  host->GetGameObject()->SetActive(false);
  // Deactivating the owner drops its routines immediately, without waiting for a frame.
  EXPECT_EQ(engine_->Routines().Count(), 0u);
  host->GetGameObject()->SetActive(true);
  host->StartRoutine("tick", host->Ticker());
  GetScene().Destroy(host->GetGameObject());
  EXPECT_EQ(engine_->Routines().Count(), 0u);
  // Frames after the destruction show that nothing tries to resume a routine whose owner is gone.
  Frames(3);
}

// The owner's running routines are counted: after routines that ended by themselves, restarted
// ones and ones of other owners, deactivation still stops exactly the owner's own.
TEST_F(Routines, DeactivationStopsOwnRoutinesAfterOthersEndedOnTheirOwn) {
  Host* host = MakeHost();
  Host* other = MakeHost();
  int relays = 0;
  host->StartRoutine("once", host->Once());
  host->StartRoutine("relay", host->Relay(&relays));
  other->StartRoutine("tick", other->Ticker());
  // 60 frames are 1.2 s: the first round ended at 1 s, so the count is 2 and the second is
  // waiting.
  Frames(60);  // the relay has ended and started itself again
  other->GetGameObject()->SetActive(false);
  EXPECT_EQ(engine_->Routines().Count(host, "relay"), 1u);
  host->GetGameObject()->SetActive(false);
  EXPECT_EQ(engine_->Routines().Count(), 0u);
  // Another 2 s would have let the relay go on counting; it stays at 2 because it was stopped.
  Frames(100);
  EXPECT_EQ(relays, 2);
}

TEST_F(Routines, AwaitedRoutineRunsToItsEndFirst) {
  Host* host = MakeHost();
  host->StartRoutine("p", host->Parent());
  // No frame has run yet: starting the parent also ran the child up to its own wait.
  EXPECT_EQ(host->marks, (std::vector<std::string>{"child-begin"}));
  Frames(5);
  EXPECT_EQ(host->marks,
            (std::vector<std::string>{"child-begin", "child-end", "parent-after-child"}));
}

TEST_F(Routines, RoutineRestartingItselfKeepsOneRunning) {
  Host* host = MakeHost();
  int count = 0;
  host->StartRoutine("relay", host->Relay(&count));
  // Rounds begin at 0, 1, 2 and 3 s, which makes 4; the extra frame leaves room for rounding in
  // the summed time.
  Frames(50 * 3 + 1);  // 3 s at 0.02 s frames
  EXPECT_EQ(count, 4);
  EXPECT_EQ(engine_->Routines().Count(host, "relay"), 1u);
  EXPECT_EQ(engine_->Routines().Count(), 1u);
}

TEST_F(Routines, UntilWaitsForItsCondition) {
  Host* host = MakeHost();
  bool open = false;
  int after = 0;
  struct Local {
    // The routine keeps pointers to the test's locals, so both must outlive its wait.
    static Routine Wait(bool* flag, int* after) {
      co_await Until{[flag] { return *flag; }};
      ++*after;
    }
  };
  host->StartRoutine("u", Local::Wait(&open, &after));
  Frames(3);
  EXPECT_EQ(after, 0);
  open = true;
  // The condition is looked at again each frame, so one frame after the change is enough.
  Frames(1);
  EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace keel
