// Running research: which items may start, starting one in the single research slot, its end
// with the item's effect, and the early end paid with diamonds.
#pragma once

#include <string>

namespace Oxbeam {

struct ResearchItemData;

class StudyJobs {
 public:
  // Neither finished nor running, and its prerequisite is "null" or finished.
  static bool Available(const ResearchItemData& item);
  // The item runs and holds the research slot.
  static bool Running(const ResearchItemData& item);
  // The research slot is free. A slot held by no running item (a damaged save) is freed here,
  // with a warning, rather than blocking research for good.
  static bool SlotFree();

  // Starts an available item: the slot, the start time, the price paid, RefreshStudyItem and
  // RefreshMoney. The caller has checked the money and the slot; false (logged, nothing paid)
  // when the item is not available, the money is short or the slot is taken.
  static bool Begin(const std::string& itemID);

  // The item's effect on its site or sites: a cost factor (StudyType 3) or a unit-price bonus
  // (StudyType 4), each replacing the earlier value; other kinds change nothing.
  static void typeDeal(const ResearchItemData& item);

  // The end of the running item: finished, the slot freed, the effect applied, and StudyFinish,
  // RefreshMoney, RefreshStudyItemUI, RefreshBUildingInfo and RefreshStudyItemNum sent. Whoever
  // ends a research calls this once. False (logged) when the item does not run.
  static bool Finish(const std::string& itemID);

  enum class Early { Done, Refused, Short };
  // Ends the running item at once for DealDnum of its remaining time in diamonds.
  static Early FinishEarly(const std::string& itemID);
};

}  // namespace Oxbeam
