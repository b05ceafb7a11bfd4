// Store costs the game pays at every property access and at the end of every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Store.h"

namespace {

// Times reads and writes on a store that is never opened, then flushes of a store opened on a file
// in a scratch folder. The key list is built before each timed loop, so building the strings is
// not measured. The scratch folder is deleted when its owner leaves scope.
struct TempSave {
  std::filesystem::path dir;
  TempSave() {
    dir = std::filesystem::temp_directory_path() / ("oxbeam-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~TempSave() { std::filesystem::remove_all(dir); }
};

// The keys are distinct and share a long prefix, differing only in the number before "lv".
std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i) keys.push_back("木材采集区" + std::to_string(i) + "lv");
  return keys;
}

void StoreRead(benchmark::State& state) {
  keel::Store store;
  auto keys = Keys(1000);
  for (std::size_t i = 0; i < keys.size(); ++i) store.SetString(keys[i], std::to_string(i * 1.5));
  std::size_t i = 0;
  for (auto _ : state) {
    // The index wraps, so read 1000 returns to key 0.
    benchmark::DoNotOptimize(store.GetString(keys[i++ % keys.size()], "0"));
  }
}
BENCHMARK(StoreRead);

void StoreWrite(benchmark::State& state) {
  keel::Store store;
  auto keys = Keys(1000);
  std::size_t i = 0;
  for (auto _ : state) {
    // The first 1000 writes add keys; later ones overwrite them with a new number.
    store.SetInt(keys[i % keys.size()], static_cast<int>(i));
    ++i;
  }
}
BENCHMARK(StoreWrite);

// One frame's write-through of changed keys to the SQLite save: a few (the money and a count,
// as a payment writes them) or 100.
void StoreFlushDirtyKeys(benchmark::State& state) {
  keel::Log::SetEcho(false);
  TempSave temp;
  keel::Store store;
  store.Open(temp.dir / "save.db");
  auto keys = Keys(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& key : keys) store.SetString(key, std::to_string(round) + ".25");
    ++round;
    state.ResumeTiming();
    store.Flush();
  }
  store.Close();
}
BENCHMARK(StoreFlushDirtyKeys)->Arg(3)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
