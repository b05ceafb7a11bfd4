// Ship orders through the order panel as a player uses it: the reward formula, the tutorial's
// order, accepting, claiming within the money limit, and skipping for an advertisement, also
// with ships already out and while one is being launched.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/PoolManager.h"
#include "core/TipsManager.h"
#include "core/UIManager.h"
#include "core/UtilExtension.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "factory/FactoryFixture.h"
#include "factory/ShipMake.h"
#include "guide/GuideManager.h"
#include "orders/OrderBook.h"
#include "orders/OrderSkipUI.h"
#include "orders/ShipOrderUI.h"
#include "screens/UImain.h"

namespace Oxbeam {
namespace {

TEST(OrderReward, TruncatesTheBaseAndTheExtraReward) {
  // Dock income 10.7 counts as 10; ship level 0, three ships, factors 1.5 and 0.25, bonus 1.2.
  int base = OrderRecord::BaseReward(1.2f, 1.5f, static_cast<int>(std::trunc(10.7)), 0, 3);
  EXPECT_EQ(base, 54);
  EXPECT_EQ(OrderRecord::ExtraReward(0.25f, base), 13);
}

class ShipOrders : public testing::FactoryFixture {
 protected:
  void SetUp() override {
    FactoryFixture::SetUp();
    Launch();
    PassLoading();
    for (const char* id : Sites::WoodChain) Site(id).SetCurrentLv(1);
  }
  ShipOrderUI* OpenOrders() {
    ShipOrderUI* panel = OpenPanel<ShipOrderUI>();
    Run(0.5);
    return panel;
  }
  std::string Slot(int i) { return GameEntry::GameData()->GetString(OrderRecord::Key(i), ""); }
  void SetSlot(int i, const std::string& text) {
    GameEntry::GameData()->SetString(OrderRecord::Key(i), text);
  }
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  std::string Row(int i) { return "ShipOrderUI/Bg/Orders/Order" + std::to_string(i); }
  // A player past the tutorial with three generated orders.
  void PastTheTutorial() {
    GameEntry::GameData()->SetBool(OrderBook::TutorialAccepted, true);
    GameEntry::GameData()->SetBool(OrderBook::TutorialClaimed, true);
  }
  // The open panel's slot gets the order, shown at once.
  void PutOrder(int i, const std::string& text) {
    SetSlot(i, text);
    GameEntry::Event()->Send(EventID::RefreshOrderUI);
  }
  ShipMake& Dock() { return Component<ShipMake>(Sites::ShipMake); }
  // Whether a guide is running when the boat is ordered (no guide script runs in these tests).
  void GuideInProgress(bool running) { GameEntry::Guide()->IsInGuide = running; }
  std::string LastTip() { return TipsManager::Instance()->txtMsg->PlainText(); }
};

TEST_F(ShipOrders, TheTutorialOrderBuildsTheTrainingBoatAndOffersNoSkip) {
  GuideInProgress(true);
  OpenOrders();
  EXPECT_EQ(Slot(0), "引导船#木船#Img_tj_ship0#200#20#false#1");
  EXPECT_TRUE(Shown(Row(0)));
  EXPECT_FALSE(Shown(Row(1))) << "one order until the first reward is claimed";
  EXPECT_TRUE(GameEntry::GameData()->GetBool(OrderBook::PanelOpened, false));
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  Run(1);
  EXPECT_TRUE(GameEntry::GameData()->GetBool(OrderBook::TutorialAccepted, false));
  EXPECT_EQ(Site(Sites::ShipMake).ShipID(), "引导船");
  EXPECT_EQ(Data().ShipNumNeed(), 1);
  EXPECT_EQ(GameEntry::UI()->GetUI<ShipOrderUI>(), nullptr) << "the panel closed";
  EXPECT_EQ(GameEntry::UI()->GetUI<UImain>(), nullptr) << "the main screen stepped aside";

  OpenOrders();
  EXPECT_TRUE(Shown(Row(0) + "/RunningText"));
  EXPECT_FALSE(Shown(Row(0) + "/SkipBtn"));
  // The boat is built and launched; its reward is claimed and slot 0 gets a new order, while
  // slots 1 and 2 keep the tutorial's wooden boats.
  std::string slot1 = Slot(1), slot2 = Slot(2);
  Site(Sites::WoodTransport).SetPlaceWoodnum(10);
  GameEntry::Event()->Send(EventID::BeginMakePart);
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 40));
  Run(0.2);
  ASSERT_TRUE(Shown(Row(0) + "/ClaimBtn")) << "the row shows the claim as the ship slides out";
  double money = Data().Money();
  ASSERT_TRUE(Click(Row(0) + "/ClaimBtn"));
  EXPECT_DOUBLE_EQ(Data().Money(), money + 220);
  EXPECT_FALSE(Data().isBeginOrder());
  EXPECT_NE(Slot(0).rfind("引导船", 0), 0u) << "a generated order replaced the tutorial's";
  EXPECT_EQ(Slot(1), slot1);
  EXPECT_EQ(Slot(2), slot2);
  EXPECT_TRUE(GameEntry::GameData()->GetBool(OrderBook::TutorialClaimed, false));
}

// With no guide running when the boat is ordered (its script could not run), nothing would
// bring the main screen back: it stays open.
TEST_F(ShipOrders, TheTutorialOrderLeavesTheMainScreenOnceTheGuideIsOver) {
  GuideInProgress(false);
  ASSERT_NE(GameEntry::UI()->GetUI<UImain>(), nullptr);
  OpenOrders();
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  Run(1);
  EXPECT_EQ(Site(Sites::ShipMake).ShipID(), "引导船");
  EXPECT_EQ(GameEntry::UI()->GetUI<ShipOrderUI>(), nullptr);
  EXPECT_NE(GameEntry::UI()->GetUI<UImain>(), nullptr);
}

TEST_F(ShipOrders, ClaimingPastTheMoneyLimitPaysUpToItAndRenewsOnlyThatSlot) {
  PastTheTutorial();
  OpenOrders();
  auto order = OrderRecord::Parse(Slot(1));
  ASSERT_TRUE(order);
  ASSERT_TRUE(Click(Row(1) + "/AcceptBtn"));
  EXPECT_TRUE(Data().isBeginOrder());
  EXPECT_EQ(Data().OrderNum(), 1);
  EXPECT_EQ(Site(Sites::ShipMake).ShipID(), order->shipID);
  EXPECT_EQ(Data().ShipNumNeed(), order->shipCount);
  // Accepting another order while this one runs offers the skip dialog instead.
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  EXPECT_NE(GameEntry::UI()->GetUI<OrderSkipUI>(), nullptr);
  EXPECT_EQ(TextOf("OrderSkipUI/Bg/Note"), "One order runs at a time");
  GameEntry::UI()->CloseUI<OrderSkipUI>();

  EXPECT_FALSE(Shown("UImain/Left/Button_order/ClaimHint"));
  // Every ship out: a further accept is refused until the reward is claimed, and the main
  // screen's order button says the yard waits for that claim.
  ASSERT_TRUE(Dock().CleanShip());
  Data().SetShipFinishNum(order->shipCount);
  Site(Sites::ShipMake).SetisBuildShip(false);
  GameEntry::Event()->Send(EventID::RefreshOrderData);
  Frames(1);
  EXPECT_TRUE(Shown("UImain/Left/Button_order/ClaimHint"));
  EXPECT_EQ(TextOf("UImain/Left/Button_order/ClaimHint/Label"), "Claim to go on");
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  EXPECT_EQ(LastTip(), UtilExtension::AsLocalization(OrderBook::NotSettled));

  std::string slot0 = Slot(0), slot2 = Slot(2);
  Data().SetMoney(Data().MoneyLimit() - 10);
  // The row tells what the claim will really pay, and the claim tells what the vault took.
  GameEntry::Event()->Send(EventID::RefreshOrderData);
  Frames(1);
  EXPECT_TRUE(Shown(Row(1) + "/VaultNote"));
  EXPECT_EQ(TextOf(Row(1) + "/VaultNote"), "+10 (vault full)");
  ASSERT_TRUE(Click(Row(1) + "/ClaimBtn"));
  EXPECT_DOUBLE_EQ(Data().Money(), Data().MoneyLimit()) << "the reward stops at the limit";
  EXPECT_EQ(LastTip(), "Vault full: only 10 received");
  EXPECT_FALSE(Data().isBeginOrder());
  EXPECT_NE(Slot(1), order->Text());
  EXPECT_EQ(Slot(0), slot0);
  EXPECT_EQ(Slot(2), slot2);
  EXPECT_TRUE(Shown(Row(1) + "/AcceptBtn"));
  EXPECT_FALSE(Click(Row(1) + "/ClaimBtn")) << "claimed once";
  EXPECT_FALSE(Shown("UImain/Left/Button_order/ClaimHint"));
}

TEST_F(ShipOrders, SkippingWithShipsAlreadyOutCountsTheRestAsBuilt) {
  PastTheTutorial();
  OpenOrders();
  PutOrder(2, "木船#木船#Img_tj_ship0#900#90#false#5");
  ASSERT_TRUE(Click(Row(2) + "/AcceptBtn"));
  ShipInfoData& type = *Data().GetShipInfoData("木船");
  Data().SetShipFinishNum(2);
  int built = type.MakeNum();
  ASSERT_TRUE(Click(Row(2) + "/SkipBtn"));
  ASSERT_FALSE(ads_.rewardedShown.empty());
  EXPECT_EQ(ads_.rewardedShown.back(), "JL_SkipOrder");
  EXPECT_EQ(type.MakeNum(), built + 3);
  EXPECT_EQ(Data().ShipFinishNum(), 5);
  EXPECT_FALSE(Site(Sites::ShipMake).isBuildShip());
  EXPECT_EQ(Dock().Model(), nullptr) << "the unfinished ship left the dock";
  EXPECT_TRUE(Shown(Row(2) + "/ClaimBtn"));
  EXPECT_GT(Data().cpAD_cd(), 0) << "no interstitial right after the advertisement";
}

// Skipping while a ship slides out would count it twice and hand its model back twice.
TEST_F(ShipOrders, ASkipIsRefusedWhileAShipIsLaunchedAndCheckedAgainOnTheAnswer) {
  PastTheTutorial();
  Site(Sites::WoodTransport).SetPlaceWoodnum(20);
  OpenOrders();
  PutOrder(0, "引导船#引导船#Img_tj_ship16#50#5#false#3");
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  // The tutorial's boat offers no skip button; the dialog's skip is the way in here.
  ASSERT_TRUE(RunUntil([&] { return Dock().IsLaunching(); }, 40));
  std::size_t asked = ads_.rewardedShown.size();
  OpenPanel<OrderSkipUI>();
  Run(0.5);
  ASSERT_TRUE(Click("OrderSkipUI/Bg/SkipBtn"));
  EXPECT_EQ(ads_.rewardedShown.size(), asked) << "no advertisement during the launch";
  EXPECT_EQ(LastTip(), UtilExtension::AsLocalization(OrderBook::ShipLaunching));
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 10));

  // An advertisement asked for before the second launch answers during it: nothing changes.
  ads_.outcome = TestAdService::Outcome::Hold;
  ASSERT_TRUE(Click("OrderSkipUI/Bg/SkipBtn"));
  ASSERT_TRUE(RunUntil([&] { return Dock().IsLaunching(); }, 40));
  ASSERT_TRUE(ads_.FinishHeld(true));
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 2; }, 10));
  EXPECT_TRUE(Site(Sites::ShipMake).isBuildShip()) << "the third ship is built as ordered";
  EXPECT_NE(Dock().Model(), nullptr);
  EXPECT_EQ(GameEntry::Pool()->MadeCount("引导船") - GameEntry::Pool()->IdleCount("引导船"), 1u);
}

// The order button's bar and the order panel read the same progress: one ship of three out is a
// third, not the third plus the parts of the ship just counted.
TEST_F(ShipOrders, TheOrderButtonCountsAShipOutOnceLikeTheOrderPanel) {
  PastTheTutorial();
  Site(Sites::WoodTransport).SetPlaceWoodnum(40);
  OpenOrders();
  PutOrder(0, "引导船#引导船#Img_tj_ship16#50#5#false#3");
  ASSERT_TRUE(Click(Row(0) + "/AcceptBtn"));
  ASSERT_TRUE(RunUntil([&] { return Data().ShipFinishNum() == 1; }, 60));
  const std::string button = "UImain/Left/Button_order/OrderJd/Orderjd_green";
  EXPECT_NEAR(FillOf(button), 1.0f / 3, 1e-4);
  EXPECT_NEAR(FillOf(button), OrderBook::Progress(), 1e-4);
  EXPECT_NEAR(FillOf(Row(0) + "/Progress/Fill"), 1.0f / 3, 1e-4);
}

// An order of any size a save can hold measures its progress without overflowing.
TEST_F(ShipOrders, TheProgressOfAHugeOrderStaysWithinWhole) {
  PastTheTutorial();
  OpenOrders();
  PutOrder(0, "木船#木船#Img_tj_ship0#900#90#false#5");
  ASSERT_TRUE(Click("ShipOrderUI/Bg/Orders/Order0/AcceptBtn"));
  ASSERT_GT(Dock().PartCount(), 1);
  Data().SetShipNumNeed(std::numeric_limits<int>::max());
  Data().SetShipFinishNum(std::numeric_limits<int>::max() - 1);
  float progress = OrderBook::Progress();
  EXPECT_GE(progress, 0.99f);
  EXPECT_LE(progress, 1.0f);
  Run(1);  // the main screen shows it
}

}  // namespace
}  // namespace Oxbeam
