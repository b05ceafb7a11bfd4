// One row of the order panel: the order of its slot with its ship, count and rewards, and the
// accept, skip or claim button its state offers.
#pragma once

#include <string>
#include <vector>

#include "core/ComponentEx.h"

namespace Oxbeam {

class ShipOrderUI;

class OrderItem : public ComponentEx {
 public:
  // Its three buttons.
  void Awake() override;
  // Fills the row from slot i.
  void init(int i);
  void Refresh() { init(num); }

  // Accepts the row's order; while another order runs, the skip dialog opens instead, and a
  // finished one must be claimed first.
  void Accept();
  // Skips the running order for a watched advertisement (never while a ship is launched).
  void Skip();
  // Takes the finished order's reward; the slot then gets a new order.
  void Claim();

  int num = 0;
  std::string orderinfo;
  std::vector<std::string> s;
  ShipOrderUI* panel = nullptr;

 private:
  void Show(const char* path, bool shown);
  void SetText(const char* path, const std::string& text);
};

}  // namespace Oxbeam
