// Wood sorting: logs to the wood lines; the first log it sends while wood line 2 is unbuilt is
// the tutorial's.
#pragma once

#include "factory/SiteNames.h"
#include "factory/SortingSite.h"

namespace Oxbeam {

inline const SortTraits kWoodSort{Sites::WoodSort, Sites::WoodLine1, Sites::WoodLine2,
                                  EventID::WoodChoseLine, "Text_woodNum"};

class WoodSort : public SortingSite {
 public:
  WoodSort() : SortingSite(kWoodSort) {}

  int& WoodNum = waiting;  // logs waiting at the site (not saved)
  keel::Text*& Text_woodNum = countText;

 protected:
  bool SendPiece(int n, bool lineTwoBuilt) override;
};

}  // namespace Oxbeam
