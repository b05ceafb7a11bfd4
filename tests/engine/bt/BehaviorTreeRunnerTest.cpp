// The runner component ticks its tree once a frame on its object; named operations resolve to
// the component of the named class on a target or its parents.
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/Scene.h"
#include "engine/bt/BehaviorTreeRunner.h"
#include "engine/bt/OperationRegistry.h"
#include "engine/bt/ProbeTask.h"
#include "engine/bt/Sequence.h"

namespace keel::bt {
namespace {

using testing::ProbeTask;

// These tests drive the runner through real frames of a scene and read the outcome from probe
// tasks. Each behaviour test hands a tree to the runner with SetTree, advances time with Frames,
// then checks counters on a raw probe pointer or in a local variable. The last two tests leave the
// runner out: they check how OperationRegistry resolves a named call and what a blackboard's
// object variable reads once its object is destroyed.
class BehaviorTreeRunnerTest : public keel::testing::EngineFixture {};

// The tree owns the task, so the pointer handed back through probe is valid only while that tree
// lives.
std::unique_ptr<BehaviorTree> ProbeTree(ProbeTask** probe, std::vector<TaskStatus> script) {
  auto task = std::make_unique<ProbeTask>(std::move(script));
  *probe = task.get();
  return std::make_unique<BehaviorTree>("probe", std::move(task));
}

TEST_F(BehaviorTreeRunnerTest, TicksOncePerFrameUntilTheTreeFinishes) {
  GameObject* holder = GetScene().CreateObject("GuideHolder");
  auto* runner = holder->AddComponent<BehaviorTreeRunner>();
  ProbeTask* probe = nullptr;
  runner->SetTree(
      ProbeTree(&probe, {TaskStatus::Running, TaskStatus::Running, TaskStatus::Success}));
  EXPECT_EQ(runner->Tree()->Owner(), holder);
  EXPECT_TRUE(runner->IsRunning());
  // Two frames use up the two Running entries; of the next five only the first updates the probe,
  // which reports Success, so the count stays at 3.
  Frames(2);
  EXPECT_EQ(probe->updates, 2);
  Frames(5);
  EXPECT_EQ(probe->updates, 3);
  EXPECT_FALSE(runner->IsRunning());
  EXPECT_EQ(runner->Tree()->Result(), TaskStatus::Success);
}

// A task that hands its runner a new tree in the middle of its own tick.
class Replacer : public Task {
 public:
  BehaviorTreeRunner* runner = nullptr;
  ProbeTask** next = nullptr;
  // Points outside the task, so the result can still be read after the replaced tree is gone.
  bool* stopped = nullptr;

 protected:
  TaskStatus OnUpdate() override {
    runner->SetTree(ProbeTree(next, {TaskStatus::Running}));
    return TaskStatus::Running;  // this tree is still mid-tick here
  }
  void OnAbort() override { *stopped = true; }
};

TEST_F(BehaviorTreeRunnerTest, ATreeReplacedDuringItsTickIsStoppedAfterIt) {
  GameObject* holder = GetScene().CreateObject("GuideHolder");
  auto* runner = holder->AddComponent<BehaviorTreeRunner>();
  auto replacer = std::make_unique<Replacer>();
  ProbeTask* next = nullptr;
  bool stopped = false;
  replacer->runner = runner;
  replacer->next = &next;
  replacer->stopped = &stopped;
  runner->SetTree(std::make_unique<BehaviorTree>("first", std::move(replacer)));
  // One frame covers the swap and the abort of the old task. The new tree gets its first update in
  // the following frame, which is why next->updates is 1 after two frames.
  Frames(1);
  EXPECT_TRUE(stopped) << "the replaced tree's running task is stopped";
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(runner->Tree()->Name(), "probe");
  Frames(1);
  EXPECT_EQ(next->updates, 1);
}

TEST_F(BehaviorTreeRunnerTest, DestroyingTheObjectStopsTheRunningTree) {
  GameObject* holder = GetScene().CreateObject("GuideHolder");
  auto* runner = holder->AddComponent<BehaviorTreeRunner>();
  int aborts = 0;
  runner->SetTree(
      std::make_unique<BehaviorTree>("w", std::make_unique<testing::AbortWatch>(&aborts)));
  // The task must have been started by a tick, or there would be no running task to abort.
  Frames(1);
  GetScene().Destroy(holder);
  Frames(1);
  EXPECT_EQ(aborts, 1);
}

class Greeter : public Component {
 public:
  void Wave() { ++waves; }
  int waves = 0;
};

TEST_F(BehaviorTreeRunnerTest, NamedOperationsResolveClassOperationThenComponent) {
  OperationRegistry ops;
  ops.Add<Greeter>("Greeter", "Wave", &Greeter::Wave);
  GameObject* site = GetScene().CreateObject("木材采集区");
  GameObject* tapArea = GetScene().CreateObject("TapArea", site);
  auto* greeter = site->AddComponent<Greeter>();
  GameObject* elsewhere = GetScene().CreateObject("Elsewhere");

  // The four failures are told apart by how far the lookup gets: class, operation, then component.
  // "Bow" gives NoOperation although tapArea's parent has a Greeter, and a null target counts as
  // having no component.
  EXPECT_EQ(ops.Bind("Nobody", "Wave", tapArea).lookup, OperationRegistry::Lookup::NoClass);
  EXPECT_EQ(ops.Bind("Greeter", "Bow", tapArea).lookup, OperationRegistry::Lookup::NoOperation);
  EXPECT_EQ(ops.Bind("Greeter", "Wave", elsewhere).lookup, OperationRegistry::Lookup::NoComponent);
  EXPECT_EQ(ops.Bind("Greeter", "Wave", nullptr).lookup, OperationRegistry::Lookup::NoComponent);

  OperationRegistry::Binding found = ops.Bind("Greeter", "Wave", tapArea);
  ASSERT_EQ(found.lookup, OperationRegistry::Lookup::Found);
  EXPECT_EQ(found.component, greeter) << "the component sits on the target's parent";
  found.call();
  found.call();
  EXPECT_EQ(greeter->waves, 2);
  // From here greeter dangles, so the test only makes the call through the binding and no longer
  // reads waves.
  GetScene().Destroy(site);
  Frames(1);
  found.call();  // the component is gone: nothing happens
}

TEST_F(BehaviorTreeRunnerTest, ObjectVariablesReadNullOnceTheObjectIsDestroyed) {
  GameObject* worker = GetScene().CreateObject("引导木材采集员工0");
  Blackboard board;
  board.Set("worker", ObjectRef(worker));
  EXPECT_EQ(board.Get<ObjectRef>("worker")->Get(), worker);
  EXPECT_FALSE(board.Set("worker", 3)) << "a variable keeps its kind";
  GetScene().Destroy(worker);
  // The reference must read null straight after Destroy, before a frame has run, and still do so
  // after one.
  EXPECT_EQ(board.Get<ObjectRef>("worker")->Get(), nullptr);
  Frames(1);
  EXPECT_EQ(board.Get<ObjectRef>("worker")->Get(), nullptr);
}

}  // namespace
}  // namespace keel::bt
