// The in-game log console: the newest lines of the log ring, one row each, coloured by level
// with the lines' own colour tags kept; dragging scrolls back, and clearing hides what is there
// (the log itself keeps it for everything else that reads it).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/ui/PointerHandler.h"

namespace keel {
class Text;
}

namespace Oxbeam {

class LogConsole : public keel::Component, public keel::PointerHandler {
 public:
  void Load(const keel::Json& fields) override;
  // Makes the rows under the child "Lines" and binds the buttons.
  void Awake() override;
  void Update() override;

  bool WantsDrag() const override { return true; }
  void OnDrag(const keel::PointerEvent& e) override;

  // Lines up from the newest (0 follows the newest line).
  void ScrollBy(int rows);
  void ScrollToNewest() { ScrollBy(-scroll_); }
  void Clear();

  int Scroll() const { return scroll_; }
  // The texts of the shown rows, top to bottom (for checks).
  std::vector<std::string> ShownRows() const;

  // A log line as rows: split at line breaks, each row closing the colour tags it opened and
  // the next reopening them, the whole in the colour of the line's level.
  static std::vector<std::string> RowsOf(const keel::LogLine& line);

  int rows = 18;
  float rowHeight = 28;
  float fontSize = 20;

 private:
  void Refresh();
  std::vector<keel::Text*> rows_;
  std::size_t clearedAt_ = 0;  // lines up to this serial are hidden
  std::size_t shownSerial_ = static_cast<std::size_t>(-1);
  int scroll_ = 0;
  int shownScroll_ = -1;
  int total_ = 0;  // rows the kept lines make
  float dragRows_ = 0;
};

}  // namespace Oxbeam
