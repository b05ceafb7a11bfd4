// The cost of a full factory's frame on the real scene, before the factory itself exists: 12 site
// components and 210 agents and pieces, each reading 15 saved values a frame through the site
// record, with a running tween, a routine and a pool cycle every 2 s; and a name lookup in the
// grown scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchGame.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace {

constexpr int kAgents = 210;
bool gReadSavedValues = true;  // off: the same frame without the reads, to see their share
constexpr const char* kPool = "TX_AddMoney";

// Reads what a site or an agent reads on every frame: levels, flags, start times, factors.
float ReadSite(const Oxbeam::BuildingTData& b) {
  float sum = static_cast<float>(b.CurrentLv());
  sum += b.building() + b.buildFinish() + b.Upgradeing() + b.UpgradCan();
  sum += static_cast<float>(b.BeginBuildTime() + b.BeginUpGradeTime());
  sum += static_cast<float>(b.AddUnitPriceValue() + b.EfficiencyValue());
  sum += b.StaffEfficiencyValue() + b.StudyAddPriceValue() + b.StaffAddPriceValue();
  sum += static_cast<float>(b.CarNum() + b.StaffNum());
  sum += b.CostDown();
  return sum;
}

class SyntheticWorker : public keel::Component {
 public:
  Oxbeam::BuildingTData* site = nullptr;
  double poolPhase = 0;  // spreads the pool cycles over the 2 s
  float checksum = 0;

  void Start() override {
    keel::Transform& t = GetTransform();
    keel::DoLocalMoveX(t, t.LocalPosition().x + 1, 1.0)
        ->SetLoops(-1, keel::LoopType::Yoyo)
        .SetTarget(&t)
        .SetOwner(GetGameObject());
    StartRoutine("Work", Work());
  }
  void Update() override {
    if (gReadSavedValues) checksum += ReadSite(*site);
    double now = GetEngine().GetTime().time + poolPhase;
    if (static_cast<long>(now / 2.0) != lastCycle_) {
      lastCycle_ = static_cast<long>(now / 2.0);
      auto* pool = Oxbeam::PoolManager::Instance();
      if (auto* piece = pool->CreateObj<Oxbeam::PoolObj>(kPool, GetGameObject()))
        pool->Recycle(kPool, piece);
    }
  }

 private:
  keel::Routine Work() {
    for (;;) co_await keel::Seconds{0.5};
  }
  long lastCycle_ = -1;
};

// The game with its loading passed and 222 synthetic workers spread over the twelve sites.
struct SyntheticFactory : Oxbeam::bench::BenchGame {
  SyntheticFactory() : BenchGame("factory") {
    keel::Log::SetEcho(false);
    session.Launch();
    Frames(200);
    keel::Scene& scene = Engine().GetScene();
    std::vector<Oxbeam::BuildingTData>& sites = Oxbeam::GameEntry::Data()->GetAllBuildingTData();
    keel::GameObject* crowd = scene.CreateObject("SyntheticCrowd");
    for (int i = 0; i < static_cast<int>(sites.size()) + kAgents; ++i) {
      Oxbeam::BuildingTData& site = sites[static_cast<std::size_t>(i) % sites.size()];
      keel::GameObject* host = i < static_cast<int>(sites.size())
                                   ? scene.FindIncludingInactive(site.ID)
                                   : scene.CreateObject("worker" + std::to_string(i), crowd);
      auto* worker = host->AddComponent<SyntheticWorker>();
      worker->site = &site;
      worker->poolPhase = 2.0 * i / (static_cast<int>(sites.size()) + kAgents);
    }
    Frames(130);  // every pool has made its pieces
  }
};

// Argument 1: with the saved-value reads; 0: without them.
void SyntheticFactoryFrame(benchmark::State& state) {
  gReadSavedValues = state.range(0) != 0;
  SyntheticFactory factory;
  for (auto _ : state) factory.Frames(1);
  state.counters["components"] = static_cast<double>(factory.Engine().GetScene().ComponentCount());
  gReadSavedValues = true;
}
BENCHMARK(SyntheticFactoryFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// One saved-value read through the site record (a key built from the ID and a suffix).
void SiteRecordRead(benchmark::State& state) {
  SyntheticFactory factory;
  Oxbeam::BuildingTData& site = Oxbeam::GameEntry::Data()->GetAllBuildingTData()[3];
  for (auto _ : state) benchmark::DoNotOptimize(site.StaffEfficiencyValue());
}
BENCHMARK(SiteRecordRead);

void SiteRecordDoubleRead(benchmark::State& state) {
  SyntheticFactory factory;
  Oxbeam::BuildingTData& site = Oxbeam::GameEntry::Data()->GetAllBuildingTData()[3];
  for (auto _ : state) benchmark::DoNotOptimize(site.BeginBuildTime());
}
BENCHMARK(SiteRecordDoubleRead);

// One piece taken from its pool and returned while the factory's routines and tweens run.
void PoolCycle(benchmark::State& state) {
  SyntheticFactory factory;
  auto* pool = Oxbeam::PoolManager::Instance();
  for (auto _ : state) {
    auto* piece = pool->CreateObj<Oxbeam::PoolObj>(kPool);
    keel::Kill(&piece->GetGameObject()->GetTransform());
    pool->Recycle(kPool, piece);
  }
}
BENCHMARK(PoolCycle);

// A lookup of an object by its bare name in the scene grown by the factory.
void SceneFindByName(benchmark::State& state) {
  SyntheticFactory factory;
  keel::Scene& scene = factory.Engine().GetScene();
  for (auto _ : state) benchmark::DoNotOptimize(scene.Find("钢材龙门架"));
}
BENCHMARK(SceneFindByName);

}  // namespace
