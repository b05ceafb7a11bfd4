// Money rewards within the money limit, as panels show and pay them.
#include "rewards/MoneyReward.h"

#include <algorithm>

#include "core/GameEntry.h"
#include "core/TipsManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"

namespace Oxbeam {

// Limits a reward to the room left under the money limit; Text and Pay both build on this figure.
// With a limit of 1000 and 900 held, 300 gives 100. The negated comparisons also turn NaN into 0.
double MoneyReward::Receivable(double amount) {
  DataManager* data = GameEntry::Data();
  double room = data->MoneyLimit() - data->Money();
  if (!(amount > 0) || !(room > 0)) return 0;
  return std::min(amount, room);
}

std::string MoneyReward::Text(double amount, Format format, bool small) {
  double received = Receivable(amount);
  if (!(amount > received)) return format(amount);
  return UtilExtension::AsLocalization(small ? kCutShort : kCutText, format(received));
}

double MoneyReward::Pay(double amount) {
  // Must be read before AddMoney, since the payment itself uses up the room being measured.
  double received = Receivable(amount);
  GameEntry::Data()->AddMoney(amount);
  if (amount > received)
    if (TipsManager* tips = GameEntry::Tips()) tips->ShowTips(kCutTip, Util::Num2String(received));
  return received;
}

}  // namespace Oxbeam
