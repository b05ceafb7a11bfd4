// A ship part: what one part of a ship type needs and how long it takes to make.
#pragma once

#include <string>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

// The ID is the ship type followed by the part's index from 0 ("木船0").
struct ShipBuildData : BaseData {
  std::string Name;         // text key, also the part object's name in the ship model
  int wood = 0;             // wood pieces the part needs
  int iron = 0;             // steel pieces the part needs
  float time = 0;           // making time
  std::string Affiliation;  // ship type
};
KEEL_JSON_FIELDS(ShipBuildData, ID, Name, wood, iron, time, Affiliation)

}  // namespace Oxbeam
