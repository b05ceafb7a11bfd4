// Every saved number of the game with the range play can give it. A save that holds a value
// outside it (written by an editor, another program or older tables) has it brought into range
// when it is read, one warning each; a value kept as the wrong kind of number (a level as text or
// as a fraction) is read as the number it stands for, and text that is no number at all goes, so
// its key reads its default.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/Store.h"

namespace Oxbeam {

class DataManager;

class SavedNumbers {
 public:
  enum class Kind { Int, Float, Double };
  struct Range {
    std::string key;
    Kind kind;
    double lo, hi;
  };
  static constexpr double kMostInt = std::numeric_limits<int>::max();
  // No amount of money or diamonds play can reach; it keeps every shown amount a few digits long.
  static constexpr double kMostMoney = 1e15;

  // The ranges of every saved number under today's tables.
  static std::vector<Range> Ranges(DataManager& data);
  // Brings one value into its range (nothing when its key is absent); true when it changed.
  static bool BringIntoRange(keel::Store& store, const Range& range);
};

}  // namespace Oxbeam
