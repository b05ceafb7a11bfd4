// Money rewards paid within the money limit: what the player will really get, how a panel tells
// it when the vault's limit cuts the amount, and the payment that says so when it happens.
#pragma once

#include <string>

namespace Oxbeam {

class MoneyReward {
 public:
  // A reward's amount when the limit cut it: what the player gets, then "vault full".
  static constexpr const char* kCutText = "**（金库已满）";
  // The same for a reward's small box: what the player gets, then "full".
  static constexpr const char* kCutShort = "**（已满）";
  // The tip when a reward was cut: the vault could take only part of it (or none).
  static constexpr const char* kCutTip = "金库已满，只收下了**";

  using Format = std::string (*)(double);

  // What AddMoney pays now for amount: all of it, or the room left under the money limit.
  static double Receivable(double amount);
  // The amount as a reward panel shows it, in format: the amount itself, or, when the limit
  // cuts it, what the player will receive marked with "vault full" (in a small box: "full").
  static std::string Text(double amount, Format format, bool small = false);
  // Pays amount within the money limit (AddMoney) and, when the limit cut it, tips the player
  // what the vault took. Gives what was paid.
  static double Pay(double amount);
};

}  // namespace Oxbeam
