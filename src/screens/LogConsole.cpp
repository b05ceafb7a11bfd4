// Console rows are rebuilt only when the log grew or the view moved.
#include "screens/LogConsole.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace Oxbeam {
namespace {

// How a level shows: its colour and its mark before the line.
struct LevelLook {
  const char* colour;
  const char* mark;
};

LevelLook LookOf(keel::LogLevel level) {
  switch (level) {
    case keel::LogLevel::Warning:
      return {"#FFD54A", "[W] "};
    case keel::LogLevel::Error:
      return {"#FF6B6B", "[E] "};
    case keel::LogLevel::Info:
      break;
  }
  // Info leaves the switch by its break, and a level outside the named ones would end here too.
  return {"#E8E8E8", "[I] "};
}

void OnClick(keel::GameObject* object, std::function<void()> action) {
  if (auto* button = object ? object->GetComponent<keel::Button>() : nullptr)
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void LogConsole::Load(const keel::Json& fields) {
  // The row count is held between 1 and 200, which bounds the objects Awake creates: 500 becomes
  // 200, and 0 becomes 1. It has to be loaded before Awake, which builds the rows just once.
  rows = std::clamp(keel::JsonInt(fields, "rows", rows), 1, 200);
  rowHeight = keel::JsonFloat(fields, "rowHeight", rowHeight);
  fontSize = keel::JsonFloat(fields, "fontSize", fontSize);
}

void LogConsole::Awake() {
  keel::GameObject* lines = GetGameObject()->Find("Lines");
  // Without a "Lines" child the rows hang directly from the console's own object.
  if (!lines) lines = GetGameObject();
  for (int i = 0; i < rows; ++i) {
    keel::GameObject* row = GetScene().CreateObject("Row" + std::to_string(i), lines);
    auto* rt = row->AddComponent<keel::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {-16, rowHeight};
    // Rows are placed downwards from the top edge: at the default height of 28, row 2 sits at -4 -
    // 56 = -60.
    row->GetTransform().SetLocalPosition({0, -4 - rowHeight * static_cast<float>(i), 0});
    auto* text = row->AddComponent<keel::Text>();
    text->fontSize = fontSize;
    text->alignment = keel::TextAlign::Left;
    text->raycastTarget = false;
    rows_.push_back(text);
  }
  OnClick(GetGameObject()->Find("Buttons/btnClear"), [this] { Clear(); });
  OnClick(GetGameObject()->Find("Buttons/btnNewest"), [this] { ScrollToNewest(); });
  // Moves half a view, 9 of the default 18 rows, so the other half stays in sight as a point of
  // reference.
  OnClick(GetGameObject()->Find("Buttons/btnUp"), [this] { ScrollBy(rows / 2); });
  OnClick(GetGameObject()->Find("Buttons/btnDown"), [this] { ScrollBy(-rows / 2); });
}

std::vector<std::string> LogConsole::RowsOf(const keel::LogLine& line) {
  std::vector<std::string> out;
  std::vector<std::string> open;  // colour tags open at the start of the next row
  const LevelLook look = LookOf(line.level);
  // The mark is joined on before the split, so only the first row of a line carries it, and even
  // an empty line makes one row.
  std::string text = std::string(look.mark) + line.text;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find('\n', start);
    std::string part = text.substr(start, end == std::string::npos ? end : end - start);
    std::string row = "<color=" + std::string(look.colour) + ">";
    // If a red tag is still open at a line break, the first row ends with two closing tags, and
    // the next starts with the level's colour and then red again.
    for (const std::string& tag : open) row += tag;
    row += part;
    // Follow the tags of this part so the next row opens what this one leaves open.
    for (std::size_t at = part.find('<'); at != std::string::npos; at = part.find('<', at + 1)) {
      // Tags nest, so a closing tag ends the one opened last. A stray one is not counted, because
      // pop_back on an empty vector is undefined.
      if (part.compare(at, 8, "</color>") == 0) {
        if (!open.empty()) open.pop_back();
      } else if (part.compare(at, 7, "<color=") == 0) {
        // An opening tag without its end bracket in this part is not carried over to the next row.
        std::size_t close = part.find('>', at);
        if (close != std::string::npos) open.push_back(part.substr(at, close - at + 1));
      }
    }
    // One closing tag for each colour still open, then one more for the level's colour around the
    // whole row.
    for (std::size_t i = 0; i < open.size(); ++i) row += "</color>";
    row += "</color>";
    out.push_back(std::move(row));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

void LogConsole::Update() {
  // shownScroll_ starts at -1, which scroll_ never is, so the first update always fills the rows.
  if (keel::Log::LastSerial() != shownSerial_ || scroll_ != shownScroll_) Refresh();
}

void LogConsole::Refresh() {
  // Taken before the lines are read, so a line logged in between counts as new at the next update
  // instead of being missed.
  shownSerial_ = keel::Log::LastSerial();
  std::vector<std::string> all;
  for (const keel::LogLine& line : keel::Log::Since(clearedAt_))
    for (std::string& row : RowsOf(line)) all.push_back(std::move(row));
  // Scrolled back, the view stays on the same lines while new ones arrive below.
  int total = static_cast<int>(all.size());
  // total_ still holds the count of the last refresh here. With scroll_ at 5, growth from 50 to 53
  // rows makes it 8, while 0 stays 0 and follows the newest line.
  if (scroll_ > 0 && total > total_) scroll_ += total - total_;
  total_ = total;
  int shown = static_cast<int>(rows_.size());
  // The inner max keeps the upper bound from going below the lower one, which std::clamp does not
  // allow: 10 rows in a view of 18 would give -8.
  scroll_ = std::clamp(scroll_, 0, std::max(0, total_ - shown));
  // Saved after the clamp, so a scroll past the oldest row does not cause a refresh on every
  // update.
  shownScroll_ = scroll_;
  // The newest rows at the bottom of the view, older ones above.
  int end = total_ - scroll_;
  // With 50 rows, a view of 18 and scroll_ at 5, end is 45 and rows 27 to 44 show. With only 10
  // rows first is -8, so the top eight texts are emptied and the lines sit at the bottom.
  int first = end - shown;
  for (int i = 0; i < shown; ++i) {
    int index = first + i;
    rows_[static_cast<std::size_t>(i)]->SetText(
        index >= 0 && index < total_ ? all[static_cast<std::size_t>(index)] : std::string());
  }
}

void LogConsole::ScrollBy(int count) {
  // Only the lower bound is kept here. The upper one depends on how many rows the log makes, so
  // Refresh applies it.
  scroll_ = std::max(0, scroll_ + count);
}

void LogConsole::OnDrag(const keel::PointerEvent& e) {
  // Pulling the rows down shows older lines; rows move with the pointer.
  float pixels = rowHeight * GetEngine().GetUI().ScaleFactor();
  if (pixels <= 0) return;
  // Parts of a row add up between events. At 28 pixels a row, two pulls of 20 pixels down give
  // 0.71 and then 1.43: one row scrolls and 0.43 is kept.
  dragRows_ += -e.delta.y / pixels;
  int whole = static_cast<int>(std::trunc(dragRows_));
  if (whole == 0) return;
  dragRows_ -= static_cast<float>(whole);
  ScrollBy(whole);
}

void LogConsole::Clear() {
  // Lines are hidden by moving the serial from which Refresh reads, and nothing is removed from
  // the log.
  clearedAt_ = keel::Log::LastSerial();
  scroll_ = 0;
  total_ = 0;
  // Without this, clearing an unscrolled view would change neither value that Update compares, and
  // the old rows would stay on screen.
  shownSerial_ = static_cast<std::size_t>(-1);
}

std::vector<std::string> LogConsole::ShownRows() const {
  std::vector<std::string> out;
  for (const keel::Text* row : rows_) out.push_back(row->PlainText());
  return out;
}

KEEL_REGISTER_COMPONENT(LogConsole);

}  // namespace Oxbeam
