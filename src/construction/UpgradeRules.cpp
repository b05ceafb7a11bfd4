// Early finishes pay and then hand the job to the site's own end, so a finished job looks the
// same however it ended.
#include "construction/UpgradeRules.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/ScreenRequests.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "factory/BuildingBase.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/Vault.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// Works out prices, requirements and the state of the one construction slot from the data manager,
// keeping no state of its own. The slot is two values there: buildingNum, where 0 means taken, and
// buildingID, which names the holder. A job counts as running only when the site's own flags and
// both slot values agree, and SlotFree and FinishEarly build on that test. FinishEarly looks the
// site up in the scene even when its object is inactive, and pays only after the job, the watcher
// and the diamonds have been checked.
keel::GameObject* SiteObject(const std::string& siteID) {
  return keel::Engine::Current().GetScene().FindIncludingInactive(siteID);
}
}  // namespace

int UpgradeRules::DealDnum(double seconds) {
  // A clock set back can make a read give a time longer than the job; callers clamp, and
  // anything that is no positive number still costs the least.
  if (!(seconds > 0)) return 1;
  // Started minutes do not count: 59 seconds give 0, raised to 1 below, 119 give 1 and 150 give 2.
  double minutes = std::trunc(seconds / 60);
  // Tested before the cast, because converting a double beyond the int range is undefined; an
  // infinite time ends here too.
  if (minutes >= 2147483647.0) return 2147483647;
  int price = static_cast<int>(minutes);
  return price == 0 ? 1 : price;
}

std::string UpgradeRules::RequiredResearch(const std::string& relyon) {
  if (relyon == "null") return "";
  std::size_t star = relyon.find('*');
  if (star == std::string::npos) return relyon;
  std::string id = relyon.substr(star + 1);
  // For "x*r7*2" the line above leaves "r7*2" and this one "r7". Without a second star find gives
  // npos, and substr keeps the whole rest.
  return id.substr(0, id.find('*'));
}

bool UpgradeRules::RequirementMet(const std::string& relyon) {
  return BuildingBase::DealRelyData(relyon);
}

std::string UpgradeRules::RelyonAt(const BuildingTData& site, int level) {
  if (level >= 0 && static_cast<std::size_t>(level) < site.Relyon.size())
    return site.Relyon[static_cast<std::size_t>(level)];
  keel::Log::Error(site.ID + "的Relyon没有第" + std::to_string(level) + "项");
  // "null" is the table's word for no requirement, so RequiredResearch names no item for such a
  // level.
  return "null";
}

void UpgradeRules::GoToResearch(const std::string& researchSite, const std::string& researchID) {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  GameEntry::Audio()->PlaySound("TX_Sn_showPop");
  // The screen is asked for before ChoseStudyItem goes out below, so a tree opened by this call
  // can hear the choice.
  if (auto& open = ScreenRequests::Get().openResearch) open(researchSite);
  if (GameEntry::Data()->GetResearchItemList(researchSite).empty())
    keel::Log::Warning("研究树<color=red>" + researchSite + "</color>没有研究项目");
  GameEntry::Data()->GetResearchItemData(researchID);  // a missing item is logged here
  GameEntry::Event()->Send(EventID::ChoseStudyItem, {researchID});
  BuildingManage::Instance()->hitname.clear();
}

std::vector<BuildingTData*> UpgradeRules::SitesOf(const std::string& buildingID) {
  DataManager* data = GameEntry::Data();
  std::vector<BuildingTData*> sites;
  if (buildingID == "木材流水线" || buildingID == "钢铁流水线") {
    // A line's ID is the pair's name with 1 or 2 added, as in 木材流水线1. A line without data is left
    // out, so the list can hold one site or none.
    for (const char* line : {"1", "2"})
      if (BuildingTData* site = data->GetBuildingTData(buildingID + line)) sites.push_back(site);
  } else if (BuildingTData* site = data->GetBuildingTData(buildingID)) {
    sites.push_back(site);
  }
  return sites;
}

bool UpgradeRules::SlotFree() {
  DataManager* data = GameEntry::Data();
  if (data->buildingNum() != 0) return true;
  std::string holder = data->buildingID();
  if (JobRunning(holder)) return false;
  keel::Log::Warning("建造位被<color=red>" + holder +
                     "</color>占着, 但它没有在建造或升级; 建造位已释放");
  // Only the number is reset here. The old buildingID no longer counts, since JobRunning also
  // needs buildingNum to be 0.
  data->SetbuildingNum(1);
  return true;
}

bool UpgradeRules::JobRunning(const std::string& siteID) {
  DataManager* data = GameEntry::Data();
  BuildingTData* site = data->GetBuildingData(siteID);
  if (!site || !(site->building() || site->Upgradeing())) return false;
  // The site's flags alone are not enough: a site marked as building while another ID holds the
  // slot has no running job here.
  return data->buildingNum() == 0 && data->buildingID() == siteID;
}

double UpgradeRules::JobRemaining(const std::string& siteID) {
  BuildingTData* site = GameEntry::Data()->GetBuildingData(siteID);
  if (!site) return 0;
  if (site->building()) return site->RemainTime();
  if (site->Upgradeing()) return site->RemainUpgradeTime();
  return 0;
}

UpgradeRules::Finish UpgradeRules::FinishEarly(const std::string& siteID) {
  DataManager* data = GameEntry::Data();
  keel::GameObject* object = SiteObject(siteID);
  Vault* vault = object ? object->GetComponent<Vault>() : nullptr;
  BuildingBase* watcher = object ? object->GetComponent<BuildingBase>() : nullptr;
  // Must come before the price: without a job JobRemaining gives 0, which DealDnum would still
  // price at one diamond.
  if (!JobRunning(siteID)) {
    keel::Log::Warning(siteID +
                       ": no running job of this site holds the construction slot; "
                       "nothing to finish");
    return Finish::Refused;
  }
  // Checked before paying, so no diamonds go to a job that nothing in the scene could end.
  if (!vault && !watcher) {
    keel::Log::Error(siteID + ": the scene has no watcher for this site; nothing to finish");
    return Finish::Refused;
  }
  int cost = DealDnum(JobRemaining(siteID));
  // With 150 seconds left the cost is 2, and a player holding exactly 2 diamonds can pay.
  if (data->Diamond() < cost) {
    Shortfall::Diamonds();
    return Finish::Short;
  }
  data->UseDiamond(cost);
  BuildingTData* site = data->GetBuildingData(siteID);
  // A Vault on the object takes precedence over a BuildingBase; otherwise the construction flag
  // picks which end runs.
  if (vault)
    vault->FinishUpgrade();
  else if (site->building())
    watcher->FinishBuilding();
  else
    watcher->FinishUpgrade();
  return Finish::Done;
}

}  // namespace Oxbeam
