// One frame of the running factory: both collection areas at the most workers and vehicles the
// upgrade items can reach, every worker and vehicle in the middle of its cycles.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ShipbuildItemData.h"
#include "engine/Log.h"
#include "factory/SiteNames.h"
#include "platform/FakeClock.h"
#include "platform/TestDeviceInfo.h"

namespace {

// Workers start at the area's second base value and vehicles at 1; every level of a worker or
// vehicle item adds its value.
int Reachable(const std::string& site, int type, int start) {
  int count = start;
  for (const Oxbeam::ShipbuildItemData& item : Oxbeam::GameEntry::Data()->GetAllShipbuildItemData())
    if (item.BuildingName == site && item.Type == type) count += item.Value * item.maxlv();
  return count;
}

void CollectionFrame(benchmark::State& state) {
  keel::Log::SetEcho(false);
  auto dir = std::filesystem::temp_directory_path() /
             ("oxbeam-bench-collect-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Oxbeam::FakeClock clock;
  Oxbeam::TestDeviceInfo device;
  int agents = 0;
  {
    Oxbeam::GameSession session({OXBEAM_DEFAULT_ASSETS, dir, 1}, clock, device);
    session.Launch();
    Oxbeam::DataManager& data = *Oxbeam::GameEntry::Data();
    for (const char* id : {Oxbeam::Sites::WoodCollect, Oxbeam::Sites::IronCollect}) {
      Oxbeam::BuildingTData& area = *data.GetBuildingTData(id);
      area.SetCurrentLv(1);
      int workers = Reachable(id, 5, area.BaseValue.size() > 1 ? area.BaseValue[1] : 1);
      int vehicles = Reachable(id, 3, 1);
      area.SetStaffNum(workers);
      area.SetCarNum(vehicles);
      agents += workers + vehicles;
    }
    for (const char* id : Oxbeam::Sites::WoodChain) data.GetBuildingTData(id)->SetCurrentLv(1);
    Oxbeam::GameEntry::GameData()->SetBool(Oxbeam::GuideFlags::PlayerFinishedTask, true);
    Oxbeam::GameEntry::GameData()->SetBool(Oxbeam::GuideFlags::AllTapAreasUnlocked, true);
    session.Quit();
    session.Launch();
    // Two minutes in, every agent is somewhere in its cycle.
    for (int i = 0; i < 120 * 60; ++i) {
      session.GetEngine()->Tick(1.0 / 60);
      clock.Advance(1.0 / 60);
    }
    for (auto _ : state) {
      session.GetEngine()->Tick(1.0 / 60);
      clock.Advance(1.0 / 60);
    }
  }
  state.counters["agents"] = agents;
  std::filesystem::remove_all(dir);
}
BENCHMARK(CollectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
