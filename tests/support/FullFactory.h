// The full factory on a save of its own: every site at its top level with every upgrade item
// bought (unit price, speed, workers, vehicles and forklifts), the tutorial over, a long order
// for the largest ship with steel and wood parts so the dock always builds, and the money limit
// far away so every payment lands. Shared by the frame benchmarks and the soak test.
#pragma once

#include <filesystem>
#include <string>

#include "GameSession.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ShipbuildItemData.h"
#include "engine/Engine.h"
#include "factory/SiteNames.h"
#include "platform/FakeClock.h"

namespace Oxbeam::testing {

// Item types: 1 unit price, 2 speed, 3 vehicles (trucks, forklifts), 5 workers.
inline int ItemTotal(const std::string& site, int type) {
  int total = 0;
  for (const ShipbuildItemData& item : GameEntry::Data()->GetAllShipbuildItemData())
    if (item.BuildingName == site && item.Type == type) total += item.Value * item.maxlv();
  return total;
}

// The ship type with the most parts among those needing both materials.
inline std::string LargestMixedShip() {
  DataManager& data = *GameEntry::Data();
  std::string best;
  std::size_t most = 0;
  for (const ShipInfoData& ship : data.GetAllShipInfoData()) {
    bool wood = false, iron = false;
    std::vector<ShipBuildData*> parts = data.GetShipBuildDataListT(ship.ID);
    for (const ShipBuildData* p : parts) {
      wood |= p->wood > 0;
      iron |= p->iron > 0;
    }
    if (wood && iron && parts.size() > most) {
      most = parts.size();
      best = ship.ID;
    }
  }
  return best;
}

// Writes the full factory into the running game's save; it runs from the next launch.
inline void WriteFullFactory() {
  DataManager& data = *GameEntry::Data();
  for (BuildingTData& site : data.GetAllBuildingTData()) {
    site.SetCurrentLv(site.MaxLv());
    site.SetAddUnitPriceValue(ItemTotal(site.ID, 1));
    site.SetEfficiencyValue(ItemTotal(site.ID, 2));
    if (site.ID == Sites::WoodCollect || site.ID == Sites::IronCollect)
      site.SetStaffNum((site.BaseValue.size() > 1 ? site.BaseValue[1] : 1) + ItemTotal(site.ID, 5));
    if (ItemTotal(site.ID, 3) > 0) site.SetCarNum(1 + ItemTotal(site.ID, 3));
  }
  GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  data.SetMoneyLimit(1e15);
  BuildingTData& dock = *data.GetBuildingTData(Sites::ShipMake);
  dock.SetShipID(LargestMixedShip());
  dock.SetisBuildShip(true);
  dock.SetShipPartNum(0);
  data.SetShipNumNeed(1000000);
  data.SetShipFinishNum(0);
  data.SetisBeginOrder(true);
}

// Launches the session, writes the full factory, starts again on it and runs until the loading
// panel has gone and every pop-up is closed.
inline void LaunchFullFactory(GameSession& session, FakeClock& clock, double fps = 60) {
  session.Launch();
  WriteFullFactory();
  session.Quit();
  session.Launch();
  for (int i = 0; i < static_cast<int>(4 * fps); ++i) {
    session.GetEngine()->Tick(1.0 / fps);
    clock.Advance(1.0 / fps);
  }
  GameEntry::UI()->CloseAllPopUI();
}

}  // namespace Oxbeam::testing
