// A research item: its place in a research tree, its effect and its saved progress.
#pragma once

#include <string>

#include "data/BaseData.h"
#include "engine/Json.h"

namespace Oxbeam {

struct ResearchItemData : BaseData {
  std::string Name, Des;
  std::string IconName;
  int Price = 0;
  int BuildTime = 0;    // research duration in seconds
  std::string Dependy;  // the item to finish first, or "null" for none
  int StudyType = 0;  // 3 cost reduction by number percent, 4 unit-price increase by number percent
  int number = 0;
  int Row = 0, Column = 0;  // cell in the tree grid
  int TreeType = 0;         // connector drawing of the cell
  std::string BuildingID;   // the site (the line prefix for the line pairs)

  // An item without a requirement starts unlocked.
  bool Unlocked() const;
  void SetUnlocked(bool value);
  bool Studyed() const;
  void SetStudyed(bool value);
  bool Studying() const;
  void SetStudying(bool value);
  // Start of the running research (a date). The second lines' research items share this key
  // with those sites' upgrade start; the research always ends before the site can upgrade.
  double BeginUpGradeTime() const;
  void SetBeginUpGradeTime(double date);

  // Seconds left of the running research: 0 once it is over, at most BuildTime.
  double RemainUpgradeTime() const;
};
KEEL_JSON_FIELDS(ResearchItemData, ID, Name, Des, IconName, Price, BuildTime, Dependy, StudyType,
                 number, Row, Column, TreeType, BuildingID)

}  // namespace Oxbeam
