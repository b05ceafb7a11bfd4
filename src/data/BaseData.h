// The common part of every design-table row: its text ID.
#pragma once

#include <string>

namespace Oxbeam {

// Rows are plain records; the few with saved state read it from the store under keys formed
// from the ID, so a copy of a row reads and writes the same saved values as the row itself.
// An empty row (what some lookups give instead of nothing) has an empty ID.
struct BaseData {
  std::string ID;
};

}  // namespace Oxbeam
