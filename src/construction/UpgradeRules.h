// The rules the site panels share: the diamond price of a remaining time, the task target a
// purchase may complete, research requirements, the way to a research item, the construction
// slot, and the early finish of a running construction or upgrade.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Oxbeam {

struct BuildingTData;

class UpgradeRules {
 public:
  // Diamonds that skip a remaining time: one per whole minute left, at least one.
  static int DealDnum(double seconds);

  // The research item a requirement text names: "" for "null", otherwise the part after the
  // "*" (up to a further "*").
  static std::string RequiredResearch(const std::string& relyon);
  // Whether the requirement is met: "null", or a research item that exists and is studied.
  static bool RequirementMet(const std::string& relyon);
  // The site's requirement for leaving level, "null" past the end of its list (logged).
  static std::string RelyonAt(const BuildingTData& site, int level);

  // The way to a research item: the research overview opens, then the tree of researchSite with
  // the item chosen; the tapped site is forgotten. The caller closes its own panel.
  static void GoToResearch(const std::string& researchSite, const std::string& researchID);

  // The sites a staff member or research item of buildingID acts on: both lines for the line
  // pairs ("木材流水线" and "钢铁流水线"), otherwise the site of that ID.
  static std::vector<BuildingTData*> SitesOf(const std::string& buildingID);

  // The construction slot is free. A slot held by no running job (a damaged save) is freed
  // here, with a warning, rather than blocking every construction and upgrade for good.
  static bool SlotFree();
  // Whether siteID's construction or level upgrade runs and holds the construction slot.
  static bool JobRunning(const std::string& siteID);
  // Seconds left of siteID's running construction or upgrade (0 when none runs).
  static double JobRemaining(const std::string& siteID);

  enum class Finish { Done, Refused, Short };
  // Finishes siteID's running construction or upgrade with diamonds, through the same end the
  // site's watcher runs when the time is over. Refused (logged, nothing paid) unless the job
  // runs and holds the slot; Short after the diamond shortfall.
  static Finish FinishEarly(const std::string& siteID);
};

}  // namespace Oxbeam
