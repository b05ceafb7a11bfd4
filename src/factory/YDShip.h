// A ship model in the dock: one hidden child per part under child 0, found by the part's name,
// and the two effects that show the ship being built and a part being placed.
#pragma once

#include <string>
#include <vector>

#include "core/PoolObj.h"

namespace keel {
class Effect;
class GameObject;
}  // namespace keel

namespace Oxbeam {

struct ShipBuildData;

class YDShip : public PoolObj {
 public:
  // Taken from its pool: every part hidden.
  void OnCreate(std::string poolName) override;

  // Into the dock: under "ShipList" of "船坞" at its origin, the building effect playing.
  void init();

  // The part object named name under child 0 (the effects there are not parts), or null.
  keel::GameObject* Part(const std::string& name) const;
  // Shows or hides the part of a part row; a name the model lacks is logged with
  // "没找到" and nothing changes.
  void ShowPart(const ShipBuildData& row, bool shown) const;
  // Hides every part object.
  void HideParts() const;
  // How many of the rows' part objects are shown (for checks).
  int ShownParts(const std::vector<ShipBuildData*>& rows) const;

  // The effects under child 0, each played through its own child 0.
  void PlayBuilding(bool play) const;
  void PlaySmoke() const;

 private:
  keel::GameObject* Parts() const;
  keel::Effect* EffectOf(const char* name) const;
};

}  // namespace Oxbeam
