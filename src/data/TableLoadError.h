// The failure of a design table to load: start-up ends with this message.
#pragma once

#include <stdexcept>
#include <string>

namespace Oxbeam {

// Names the file and where in it the trouble is; the tables ship with the game, so a game that
// cannot read one does not start rather than running on half its data.
class TableLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Oxbeam
