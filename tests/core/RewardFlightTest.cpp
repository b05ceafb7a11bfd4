// The reward flight: twenty icons, the callback and the refresh once at the first arrival, every
// icon back in its pool at the end, also while the game's time is stopped.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UImain.h"
#include "core/Util.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class RewardFlight : public testing::GameFixture {};

TEST_F(RewardFlight, CallbackOnceAtFirstArrivalAndEveryIconReturns) {
  Launch();
  PassLoading();
  GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
  keel::GameObject* bar = Widget("UImain/Top/GoldBar");
  ASSERT_NE(bar, nullptr);
  int calls = 0, refreshes = 0;
  GameEntry::Event()->Register(EventID::RefreshDataUI, this,
                               [&](int, const EventParams&) { ++refreshes; });
  Engine().SetTimeScale(0);
  GameEntry::Util()->DoRewardAnim(
      "TX_AddMoney", bar, [&] { ++calls; }, true, 20);
  auto flying = [&] {
    int n = 0;
    for (std::size_t i = 0; i < bar->Parent()->ChildCount(); ++i) {
      keel::GameObject* c = bar->Parent()->GetChild(i);
      if (c->Name() == "TX_AddMoney" && c->ActiveSelf()) ++n;
    }
    return n;
  };
  Run(1.0);
  EXPECT_EQ(calls, 0) << "still spreading out or on the way";
  Run(0.65);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(flying(), 20) << "bouncing at the wallet";
  Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(flying(), 0) << "every icon went back to its pool";
  GameEntry::Event()->UnRegister(EventID::RefreshDataUI, this);
}

}  // namespace
}  // namespace Oxbeam
