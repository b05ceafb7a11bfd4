// The reward flight: twenty icons, the callback and the refresh once at the first arrival, every
// icon back in its pool at the end, also while the game's time is stopped.
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

class RewardFlight : public testing::GameFixture {
 protected:
  keel::GameObject* OpenMain() {
    GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
    return Widget("UImain/Top/GoldBar");
  }
  void CloseMain() {
    GameEntry::UI()->CloseUI<UImain>();
    Frames(1);  // the panel's objects go at the end of the frame
  }
  PoolManager& Pool() { return *GameEntry::Pool(); }
};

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

// Icons that have flown wait in their pool, not under the wallet: closing the main screen does
// not take them with it, and the next flight reuses them.
TEST_F(RewardFlight, ReturnedIconsOutliveTheMainScreen) {
  Launch();
  PassLoading();
  GameEntry::Util()->DoRewardAnim("TX_AddMoney", OpenMain(), nullptr, true, 20);
  Run(5);
  EXPECT_EQ(Pool().IdleCount("TX_AddMoney"), 20u);
  CloseMain();
  keel::GameObject* bar = OpenMain();
  ASSERT_NE(bar, nullptr);
  int calls = 0;
  GameEntry::Util()->DoRewardAnim(
      "TX_AddMoney", bar, [&] { ++calls; }, true, 20);
  Run(5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Pool().MadeCount("TX_AddMoney"), 20u) << "the second flight took the same icons";
  EXPECT_EQ(Pool().IdleCount("TX_AddMoney"), 20u);
}

// The wallet goes away while the icons spread out: nothing reads it, the reward still arrives,
// and the icons go back to their pool.
TEST_F(RewardFlight, WalletClosedWhileIconsSpreadOut) {
  Launch();
  PassLoading();
  int calls = 0;
  GameEntry::Util()->DoRewardAnim(
      "TX_AddMoney", OpenMain(), [&] { ++calls; }, true, 20);
  Run(0.2);
  CloseMain();
  Run(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Pool().IdleCount("TX_AddMoney"), 20u);
}

}  // namespace
}  // namespace Oxbeam
