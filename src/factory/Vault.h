// The vault's watcher: it ends the vault's level upgrades (each level sets the money limit),
// shows the vault's floating markers and opens its tap area once the tutorial is over.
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

class Vault : public ComponentEx {
 public:
  void Load(const keel::Json& fields) override;
  // The markers, the effect, the tap boxes and the record "金库".
  void Awake() override;
  // The upgrade end, the tap area, then the markers.
  void Update() override;
  void Facts(keel::Json& out) const override;

  // Ends the running level upgrade: one level up, the slot freed, the new money limit, the
  // effect, the events and the task tip. The watcher calls it when the time has run out; the
  // vault panel's early finish calls it once paid. Does nothing (with a warning) when no
  // upgrade runs.
  void FinishUpgrade();
  // The same rule as the production sites': "null" is met, otherwise the research after "*".
  static bool DealRelyData(const std::string& text);
  bool TapAreaEnabled() const;

  keel::GameObject* uping = nullptr;
  keel::GameObject* up = nullptr;
  keel::Image* jd = nullptr;
  keel::Text* RemainTime = nullptr;
  BuildingTData* building = nullptr;
  keel::Effect* upTx = nullptr;

 private:
  void Markers();
  bool CanUpgrade() const;

  std::string upingPath_ = "uping", upPath_ = "up", jdPath_ = "uping/jd",
              remainPath_ = "uping/RemainTime", upTxPath_ = "UpTx/UpTx0";
  std::vector<keel::BoxCollider*> tapBoxes_;
};

}  // namespace Oxbeam
