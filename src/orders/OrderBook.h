// The rules the order panel, its rows and the skip dialog share over the three saved order
// slots: generating an order, the tutorial's orders, repairing a damaged slot, the running
// order's progress, and skipping it for a watched advertisement.
#pragma once

#include <optional>
#include <string>

#include "orders/OrderRecord.h"

namespace keel {
class Random;
}

namespace Oxbeam {

class ShipMake;
struct ShipInfoData;

class OrderBook {
 public:
  static constexpr int kSlots = OrderRecord::kSlots;
  static constexpr const char* kGuideShip = "引导船";
  // Saved flags of the orders.
  static constexpr const char* TutorialAccepted = "接受引导订单";
  static constexpr const char* TutorialClaimed = "引导完成领取订单奖励";
  static constexpr const char* PanelOpened = "打开订单界面";
  static constexpr const char* PanelOpenedToClaim = "打开订单界面领奖励";
  // Tips.
  static constexpr const char* NotSettled = "当前有订单未进行结算";
  static constexpr const char* ShipLaunching = "船正在下水，请稍候";

  // A new order of a ship type the player's level offers; null when there is none.
  static std::optional<OrderRecord> Generate(keel::Random& random);
  // A new order of n ships of the type (rewards drawn as for any order).
  static OrderRecord Generate(keel::Random& random, const ShipInfoData& type, int n);
  // Generates slot; a slot no type can fill keeps what it had.
  static void Refresh(int slot, keel::Random& random);
  // The orders of a new game (the first one builds the tutorial's boat).
  static void WriteTutorialOrders();
  // A slot whose text cannot be read gets a new order; the running order's slot gets one for
  // the ship the dock builds, with the order's ship count, already accepted.
  static void Repair(int slot, keel::Random& random);
  // Whether slot holds the accepted order that is not yet claimed.
  static bool IsRunningSlot(int slot);

  // Whether the running order can be skipped now; when not, tip names why (may be empty).
  static bool CanSkip(const char** tip);
  // What a watched skip advertisement grants, checked again when the answer arrives: the
  // remaining ships are counted as built, the order waits to be claimed and the dock clears its
  // ship. finished is the ship count the order ends with. False (nothing changes) when the
  // order is no longer running or a ship is being launched.
  static bool SkipRunningOrder(int finished);

  // How far the running order is: (ships out x parts + parts placed) / (ships x parts).
  static float Progress();
  static ShipMake* Dock();
};

}  // namespace Oxbeam
