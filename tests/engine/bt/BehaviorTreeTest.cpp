// Composites, decorators and the task life, on trees built and ticked by hand.
#include <gtest/gtest.h>

#include <memory>

#include "engine/bt/BehaviorTree.h"
#include "engine/bt/Inverter.h"
#include "engine/bt/Parallel.h"
#include "engine/bt/ProbeTask.h"
#include "engine/bt/Repeat.h"
#include "engine/bt/Selector.h"
#include "engine/bt/Sequence.h"
#include "engine/bt/Until.h"

namespace keel::bt {
namespace {

using testing::ProbeTask;
// The tests build small trees of scripted probes, tick them by hand without a scene, and compare
// the reported statuses with the probes' counters. Composite builds a tree and keeps pointers to
// its leaves, and RunOut ticks it and collects what it reports. Decorators are covered by a table
// of cases sharing one test body. The remaining tests cover restarting, dropping a running tree
// and a tree without a root. The one-letter constants keep the scripts readable as per-tick
// sequences.
constexpr TaskStatus R = TaskStatus::Running, S = TaskStatus::Success, F = TaskStatus::Failure;

// Builds a composite of probes and keeps pointers to them.
struct Built {
  // Owns the probes that the raw pointers below refer to, so those may be used only while this
  // tree lives.
  std::unique_ptr<BehaviorTree> tree;
  std::vector<ProbeTask*> probes;
};
// C is the composite under test. Each inner list becomes the script of one child, in order, so
// probes[i] matches scripts[i].
template <typename C>
Built Composite(std::vector<std::vector<TaskStatus>> scripts) {
  auto root = std::make_unique<C>();
  Built b;
  for (auto& s : scripts) {
    auto probe = std::make_unique<ProbeTask>(s);
    b.probes.push_back(probe.get());
    root->AddChild(std::move(probe));
  }
  b.tree = std::make_unique<BehaviorTree>("test", std::move(root));
  return b;
}

// Ticks until the tree finishes (at most limit ticks); the statuses it reported.
std::vector<TaskStatus> RunOut(BehaviorTree& tree, int limit = 20) {
  std::vector<TaskStatus> seen;
  // The finished check comes before each tick, so the final status is recorded once and nothing
  // follows it. The limit ends the loop for trees that never finish.
  for (int i = 0; i < limit && !tree.IsFinished(); ++i) seen.push_back(tree.Tick());
  return seen;
}

TEST(BehaviorTree, SequenceRunsChildrenInOrderAndStopsAtTheFirstFailure) {
  // Tick 1 runs S and the first R, tick 2 the second R, tick 3 the last S and then F. That gives
  // the second probe three updates from one start, and the fourth child is never reached.
  auto b = Composite<Sequence>({{S}, {R, R, S}, {F}, {S}});
  EXPECT_EQ(b.tree->Tick(), R) << "the first child succeeds and the second starts in one tick";
  EXPECT_EQ(b.probes[1]->starts, 1);
  EXPECT_EQ(b.probes[2]->starts, 0);
  EXPECT_EQ(b.tree->Tick(), R);
  EXPECT_EQ(b.tree->Tick(), F) << "the second child succeeds, the third fails in the same tick";
  EXPECT_EQ(b.probes[0]->updates, 1) << "a finished child is not ticked again";
  EXPECT_EQ(b.probes[1]->starts, 1) << "a running child is started once";
  EXPECT_EQ(b.probes[1]->updates, 3);
  EXPECT_EQ(b.probes[3]->starts, 0);
  EXPECT_EQ(b.tree->Ticks(), 3);
}

TEST(BehaviorTree, SelectorTakesTheFirstChildThatSucceeds) {
  auto b = Composite<Selector>({{F}, {R, S}, {S}});
  // In tick 1 the first child fails and the second reports R, all within that tick; in tick 2 the
  // second succeeds, so the third never starts.
  EXPECT_EQ(RunOut(*b.tree), (std::vector<TaskStatus>{R, S}));
  EXPECT_EQ(b.probes[0]->updates, 1) << "a failed child is not tried again while the second runs";
  EXPECT_EQ(b.probes[2]->starts, 0);

  auto none = Composite<Selector>({{F}, {F}});
  EXPECT_EQ(RunOut(*none.tree), (std::vector<TaskStatus>{F}));
}

TEST(BehaviorTree, ParallelSucceedsWhenAllHaveAndStopsTheOthersAtAFailure) {
  // The children succeed in ticks 1, 3 and 2, so the whole succeeds in tick 3, with the slowest
  // child.
  auto all = Composite<Parallel>({{S}, {R, R, S}, {R, S}});
  EXPECT_EQ(RunOut(*all.tree), (std::vector<TaskStatus>{R, R, S}));
  EXPECT_EQ(all.probes[0]->updates, 1);
  EXPECT_EQ(all.probes[2]->updates, 2) << "a child that has succeeded waits for the others";

  // The second child fails in tick 2, while the first and third are still running. Only those two
  // get an abort.
  auto failing = Composite<Parallel>({{R}, {R, F}, {R}});
  EXPECT_EQ(RunOut(*failing.tree), (std::vector<TaskStatus>{R, F}));
  EXPECT_EQ(failing.probes[0]->aborts, 1) << "the children still running are stopped";
  EXPECT_EQ(failing.probes[1]->aborts, 0) << "the failed child ended by itself";
  EXPECT_EQ(failing.probes[2]->aborts, 1);
  EXPECT_FALSE(failing.probes[0]->IsRunning());
}

// Decorators over one probe: the probe's script, the decorator, what the tree reports per
// tick, and how often the probe was started.
struct DecoratorCase {
  const char* what;
  std::function<std::unique_ptr<Decorator>()> make;
  std::vector<TaskStatus> child;
  std::vector<TaskStatus> reported;
  // Tells a restarted child from one that just keeps running, which the reported statuses alone
  // can't always show.
  int childStarts;
};

class Decorators : public ::testing::TestWithParam<DecoratorCase> {};

// The decorator is made afresh from the factory for each case, since the tree takes ownership of
// it.
TEST_P(Decorators, ReportWhatTheyPromise) {
  const DecoratorCase& c = GetParam();
  std::unique_ptr<Decorator> root = c.make();
  auto probe = std::make_unique<ProbeTask>(c.child);
  ProbeTask* p = probe.get();
  root->AddChild(std::move(probe));
  BehaviorTree tree("test", std::move(root));
  // The limit is the length of the expected list, so a decorator that never finishes still ends
  // the test, while one that finishes too early yields a shorter list and fails the comparison.
  EXPECT_EQ(RunOut(tree, static_cast<int>(c.reported.size())), c.reported) << c.what;
  EXPECT_EQ(p->starts, c.childStarts) << c.what;
}

// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its
// description.
void PrintTo(const DecoratorCase& c, std::ostream* os) {
  *os << c.what;
}

// A count of -1 repeats without end and 0 never runs the child. With endOnFailure the first failed
// run ends the repeat whatever the count.
std::unique_ptr<Decorator> MakeRepeat(int count, bool endOnFailure = false) {
  auto r = std::make_unique<Repeat>();
  r->count = count;
  r->endOnFailure = endOnFailure;
  return r;
}
std::unique_ptr<Decorator> MakeUntil(TaskStatus until) {
  auto u = std::make_unique<Until>();
  // The child's status that ends the loop; the decorator itself then reports Success, even when it
  // waited for Failure.
  u->until = until;
  return u;
}

// A probe starts its script over on each start, so a repeated child plays the same list every run.
// With "until success" and {R, F}, ticks 1 and 2 are one run and ticks 3 and 4 the next: two
// starts, and each F is reported as R because another try follows. With "repeat 3" and {S}, each
// tick is a whole run, and only the third reports S.
INSTANTIATE_TEST_SUITE_P(
    BehaviorTree, Decorators,
    ::testing::Values(
        DecoratorCase{"inverter turns success into failure",
                      [] { return std::make_unique<Inverter>(); },
                      {R, S},
                      {R, F},
                      1},
        DecoratorCase{"inverter turns failure into success",
                      [] { return std::make_unique<Inverter>(); },
                      {F},
                      {S},
                      1},
        DecoratorCase{"repeat runs an instant child once per tick",
                      [] { return MakeRepeat(3); },
                      {S},
                      {R, R, S},
                      3},
        DecoratorCase{
            "repeat counts a failure as a run", [] { return MakeRepeat(2); }, {F}, {R, S}, 2},
        DecoratorCase{"repeat with endOnFailure stops at the failure",
                      [] { return MakeRepeat(5, true); },
                      {R, F},
                      {R, F},
                      1},
        DecoratorCase{"repeat for ever never finishes",
                      [] { return MakeRepeat(-1); },
                      {S},
                      std::vector<TaskStatus>(50, R),
                      50},
        DecoratorCase{"repeat zero times succeeds without running the child",
                      [] { return MakeRepeat(0); },
                      {S},
                      {S},
                      0},
        DecoratorCase{"until success tries again after each failure",
                      [] { return MakeUntil(S); },
                      {R, F},
                      {R, R, R, R},
                      2},
        DecoratorCase{"until failure ends at the child's failure",
                      [] { return MakeUntil(F); },
                      {R, F},
                      {R, S},
                      1}));

TEST(BehaviorTree, FinishedTreeRunsNothingMoreUntilRestarted) {
  auto b = Composite<Sequence>({{S}});
  EXPECT_EQ(b.tree->Tick(), S);
  // A tick on a finished tree returns the stored result without running a task, so Ticks() stays
  // at 1 until Restart.
  EXPECT_EQ(b.tree->Tick(), S);
  EXPECT_EQ(b.tree->Ticks(), 1);
  EXPECT_EQ(b.probes[0]->starts, 1);
  b.tree->Restart();
  EXPECT_EQ(b.tree->Tick(), S);
  EXPECT_EQ(b.probes[0]->starts, 2);
}

TEST(BehaviorTree, DroppingARunningTreeStopsItsRunningTasks) {
  int aborts = 0;
  auto watched = std::make_unique<Sequence>();
  watched->AddChild(std::make_unique<testing::AbortWatch>(&aborts));
  auto tree = std::make_unique<BehaviorTree>("watched", std::move(watched));
  // Needed to get the task running; the abort is counted when the tree is then destroyed.
  tree->Tick();
  tree.reset();
  EXPECT_EQ(aborts, 1);
}

TEST(BehaviorTree, TreeWithoutRootFails) {
  BehaviorTree empty("empty");
  // A missing root counts as a failure that finishes the tree, so a caller that ticks until
  // finished doesn't loop.
  EXPECT_EQ(empty.Tick(), F);
  EXPECT_TRUE(empty.IsFinished());
}

}  // namespace
}  // namespace keel::bt
