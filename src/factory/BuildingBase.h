// The site watcher every production site shares: the floating progress and can-upgrade
// markers, the unbuilt and built looks, the tap areas, and the ends of constructions and level
// upgrades with the unlock cascades that bring whole production chains to level 1.
#pragma once

#include <string>
#include <vector>

#include "core/ComponentEx.h"

namespace keel {
class BoxCollider;
class Effect;
class GameObject;
class Image;
class Text;
}  // namespace keel

namespace Oxbeam {

struct BuildingTData;

class BuildingBase : public ComponentEx {
 public:
  // Reads the marker and effect references (paths from the site object).
  void Load(const keel::Json& fields) override;
  // The looks (child 0 and child 1), the record named like the object, the markers, the tap
  // boxes. Site components call it before their own set-up.
  void Awake() override;
  // The other sites this one enables or shows, found once.
  void Start() override;
  // The watch: markers, then looks and tap areas, then the ends of jobs whose time is over.
  // Site components call it before their own work.
  void Update() override;
  // PlayUpTx with this site's ID plays the level-up effects. Site components call it first.
  void DoEvent(EventID eventID, const EventParams& param) override;
  // Level, jobs and tap area, for scripts.
  void Facts(keel::Json& out) const override;

  // Ends this site's running construction: the wood chain cascade while the wood collection
  // area has no level, the site's own first level for the sites built by the player (with the
  // steel chain cascade and the steel crew for the steel collection area), the slot freed, the
  // events, and the "完成任务" tip when it completes the current task. The watcher calls it when
  // the time has run out; an early finish calls it once it has been paid for. Does nothing
  // (with a warning) when no construction runs.
  void FinishBuilding();
  // Ends this site's running level upgrade: one level up, the slot freed, the effects, the
  // level rewards reset, the events and the tip. The watcher calls it when the time has run out;
  // an early finish calls it once paid. Does nothing (with a warning) when no upgrade runs.
  void FinishUpgrade();

  // True for "null"; otherwise whether the research item after the "*" is studied.
  static bool DealRelyData(const std::string& text);

  // What the vault's watcher shares with the sites': a marker turned to face the main camera,
  // the NeedCount of the first unfinished task of the current stage that targets the site (0
  // for none), and the "完成任务" tip when a new level meets it after the tutorial.
  static void FaceCamera(keel::GameObject* marker);
  static int TaskTarget(const std::string& siteID);
  static void TipIfTaskDone(int target, int level);

  // Every tap box of the site on or off; and whether the site can be tapped now.
  void SetTapArea(bool enabled);
  bool TapAreaEnabled() const;

  keel::GameObject* lv0 = nullptr;
  keel::GameObject* lv1 = nullptr;
  keel::GameObject* uping = nullptr;
  keel::GameObject* up = nullptr;
  keel::Image* jd = nullptr;
  keel::Text* RemainTime = nullptr;
  BuildingTData* B = nullptr;
  std::vector<keel::Effect*> upTx;

 protected:
  // The site ID (the object's name).
  const std::string& ID() const;
  // The site component on the root object named by a site ID, or null.
  BuildingBase* Site(const std::string& siteID) const;

 private:
  void Markers();
  void LooksAndTapAreas();
  bool CanUpgrade() const;
  void WoodChainCascade();
  void SteelChainCascade();
  void PlayUpTx();

  std::string upingPath_ = "uping", upPath_ = "up", jdPath_ = "uping/jd",
              remainPath_ = "uping/RemainTime";
  std::vector<std::string> upTxPaths_;
  std::vector<keel::BoxCollider*> tapBoxes_;
  // Found once at start: the second lines whose tap areas follow the first lines' levels.
  BuildingTData* woodLine1_ = nullptr;
  BuildingTData* ironLine1_ = nullptr;
  BuildingBase* woodLine2_ = nullptr;
  BuildingBase* ironLine2_ = nullptr;
  bool isIronCollect_ = false;
};

}  // namespace Oxbeam
