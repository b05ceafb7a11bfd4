// The full factory at work (every site at its top level with every item, the most workers,
// vehicles and forklifts, a ship being built, no pop-up open): one frame of game logic, and one
// simulated hour at 60 frames a second through the headless runner's own `run` command.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "ScriptEngine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/FullFactory.h"

namespace {

struct FullFactory : Oxbeam::bench::BenchGame {
  explicit FullFactory(double warmSeconds) : BenchGame("full-factory") {
    keel::Log::SetEcho(false);
    Oxbeam::testing::LaunchFullFactory(session, clock);
    Frames(static_cast<int>(warmSeconds / kFrame));
  }
};

// Ten minutes in, every chain runs at full flow and the dock builds its ship.
void FullFactoryFrame(benchmark::State& state) {
  FullFactory factory(600);
  Oxbeam::bench::FrameAllocations allocations;
  for (auto _ : state) factory.Frames(1);
  allocations.Report(state, static_cast<double>(state.iterations()));
  state.counters["components"] = static_cast<double>(factory.Engine().GetScene().ComponentCount());
  state.counters["ships"] = Oxbeam::GameEntry::Data()->ShipFinishNum();
}
BENCHMARK(FullFactoryFrame)->Unit(benchmark::kMicrosecond);

// `run 3600` as oxbeam-sim runs it; the rate is simulated seconds per wall second.
void FullFactoryHour(benchmark::State& state) {
  FullFactory factory(60);
  Oxbeam::ScriptEngine runner(factory.session, &factory.clock, FullFactory::kFrame);
  for (auto _ : state) benchmark::DoNotOptimize(runner.Execute("run 3600"));
  state.counters["sim_s_per_wall_s"] = benchmark::Counter(
      3600.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["ships"] = Oxbeam::GameEntry::Data()->ShipFinishNum();
}
BENCHMARK(FullFactoryHour)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
