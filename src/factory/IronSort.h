// Steel sorting: ore to the steel lines.
#pragma once

#include "factory/SiteNames.h"
#include "factory/SortingSite.h"

namespace Oxbeam {

inline const SortTraits kIronSort{Sites::IronSort, Sites::IronLine1, Sites::IronLine2,
                                  EventID::IronChoseLine, "Text_ironNum"};

class IronSort : public SortingSite {
 public:
  IronSort() : SortingSite(kIronSort) {}

  int& IronNum = waiting;  // loads of ore waiting at the site (not saved)
  keel::Text*& Text_ironNum = countText;

 protected:
  bool SendPiece(int n, bool lineTwoBuilt) override;
};

}  // namespace Oxbeam
