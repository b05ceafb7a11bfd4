// A new game past the tutorial with the wood chain built, and the ways a player reaches the
// site panels: a site's panel opened as a tap opens it, clicks on its widgets, time passing.
#pragma once

#include <map>
#include <string>

#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "data/ShipbuildItemData.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "support/GameFixture.h"

namespace Oxbeam::testing {

class SitePanelFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    PassLoading();
    for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
    GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
    Frames(1);
  }
  void TearDown() override {
    if (session_->Running() && GameEntry::Event())
      for (auto& [id, count] : sent) GameEntry::Event()->UnRegister(id, this);
    GameFixture::TearDown();
  }

  DataManager& Data() { return *GameEntry::Data(); }
  BuildingTData& Site(const std::string& id) { return *Data().GetBuildingTData(id); }
  ShipbuildItemData& Item(const std::string& id) { return *Data().GetShipbuildItemData(id); }
  ResearchItemData& Research(const std::string& id) { return *Data().GetResearchItemData(id); }
  // The upgrade items of a site level, in table order.
  std::vector<ShipbuildItemData*> ItemsOf(const std::string& site, int stage) {
    std::vector<ShipbuildItemData*> items;
    for (ShipbuildItemData* item : Data().GetbuildItemData(site))
      if (item->Stage == stage) items.push_back(item);
    return items;
  }
  void SetWallet(double money, double diamonds) {
    GameEntry::GameData()->SetDouble("Money", money);
    GameEntry::GameData()->SetDouble("Diamond", diamonds);
  }
  // Opens a site's panel as a tap on the site does (the site from the tapped name), and lets
  // its opening animation end.
  template <typename T>
  T* OpenFor(const std::string& site) {
    BuildingManage::Instance()->hitname = site;
    BuildingManage::Instance()->isopen = true;
    T* panel = OpenPanel<T>();
    Run(1);
    return panel;
  }
  bool IsOpen(const std::string& panel) { return Panel(panel) != nullptr; }
  std::string Tip() { return TextOf("TipsManager/transBg/txtMsg"); }
  // Counts every send of the events from now on.
  void Listen(std::initializer_list<EventID> ids) {
    for (EventID id : ids) {
      sent[id] = 0;
      GameEntry::Event()->Register(id, this, [this, id](int, const EventParams&) { ++sent[id]; });
    }
  }
  // A job of site started ago seconds before now, holding the construction slot.
  void StartUpgrade(const std::string& site, double ago) {
    Site(site).SetUpgradeing(true);
    Site(site).SetBeginUpGradeTime(clock_.Now() - ago / 86400.0);
    Data().SetbuildingNum(0);
    Data().SetbuildingID(site);
  }
  void StartConstruction(const std::string& site, double ago) {
    Site(site).Setbuilding(true);
    Site(site).SetBeginBuildTime(clock_.Now() - ago / 86400.0);
    Data().SetbuildingNum(0);
    Data().SetbuildingID(site);
  }

  std::map<EventID, int> sent;
};

}  // namespace Oxbeam::testing
