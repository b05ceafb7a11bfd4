// The tutorial played as a new player plays it: from the loading panel to its end, tapping
// only where the guide asks (on through each dialog, on what the finger points at), with every
// guide flag set in the order the first wood passes the chain; and played again with a quit at
// several steps, each resumed game finishing the tutorial too.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "guide/GuideManager.h"
#include "guide/UIDialog.h"
#include "guide/UIFinger.h"
#include "orders/OrderBook.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// The flags of a new game's tutorial, in the order the game sets them.
const std::vector<std::string> kFlags = {
    "引导打开木材采集区建造弹窗完成",
    "引导开始建造木材采集区",
    "引导采集木材放好木头了",
    "引导木头生成",
    "引导木头进入了分拣场",
    "引导木头出了分拣场",
    "引导一半木头生成",
    "引导木板生成",
    "引导木板达到存放区",
    "引导铲车达到龙门架",
    "打开订单界面",
    "接受引导订单",
    "引导船下水",
    "引导造船完成",
    "打开订单界面领奖励",
    "引导完成领取订单奖励",
    "引导玩家完成任务",
    "解锁所有建筑的点击区域",
};

class Tutorial : public testing::GameFixture {
 protected:
  Tutorial() { newPlayer_ = true; }
  // The game's time a tutorial may take at most (it takes a few minutes).
  static constexpr double kLimitSeconds = 20 * 60;

  void TapAt(keel::Vec2 at) {
    Engine().GetInput().SetPointer(at, true);
    Frames(1);
    Engine().GetInput().SetPointer(at, false);
    Frames(1);
  }
  bool Done() { return GameEntry::Guide()->IsGuideClear(GuideID::新手引导); }
  bool Flag(const std::string& key) { return GameEntry::GameData()->GetBool(key, false); }
  // One thing a player does while the guide leads, after a moment to look: tap where the
  // finger points, tap the dialog on, or wait for the game.
  void PlayerActs() {
    Frames(12);
    LookAtTheScreen();
    if (GameEntry::UI()->GetUI<UIFinger>()) {
      keel::GameObject* hand = Widget("UIFinger/btnFinger");
      ASSERT_NE(hand, nullptr);
      TapAt(UI().LocalToScreenPoint(hand, {0, 0}));
      return;
    }
    if (GameEntry::UI()->GetUI<UIDialog>()) {
      keel::Vec2 screen = Engine().ScreenSize();
      TapAt({screen.x / 2, screen.y / 2});
      return;
    }
    Frames(18);
  }
  // Plays on until the tutorial is done, or until the flag stop has been set (a player about
  // to quit); notes each flag as it turns true, and the money the order's reward brought.
  void Play(const std::string& stop = "") {
    for (double t = 0; t < kLimitSeconds && !Done(); t += 0.5) {
      bool claimed = Flag(OrderBook::TutorialClaimed);
      double money = GameEntry::Data()->Money();
      PlayerActs();
      if (!claimed && Flag(OrderBook::TutorialClaimed))
        claimGain_ = GameEntry::Data()->Money() - money;
      NoteFlags();
      if (!stop.empty() && Flag(stop)) return;
    }
  }
  // What a player sees while the guide leads: a dialog holds the game still, a wait for the yard
  // says what the yard is doing, and the task bar offers no button the guide's mask would eat.
  void LookAtTheScreen() {
    if (GameEntry::UI()->GetUI<UIDialog>()) {
      ++dialogFrames_;
      if (Engine().GetTime().timeScale != 0) ++dialogFramesRunning_;
    }
    keel::GameObject* hint = Widget("UIGuideMask/Hint");
    if (hint && hint->ActiveInHierarchy()) hints_.insert(TextOf("UIGuideMask/Hint/Text"));
    for (const char* button :
         {"UImain/Bottom/TaskBar/Button_Claim", "UImain/Bottom/TaskBar/Button_Go"})
      if (keel::GameObject* w = Widget(button); w && w->ActiveInHierarchy()) ++pressless_;
  }
  void NoteFlags() {
    for (const std::string& flag : kFlags)
      if (Flag(flag) && std::find(seen_.begin(), seen_.end(), flag) == seen_.end())
        seen_.push_back(flag);
  }
  void ExpectEveryFlag() {
    for (const std::string& flag : kFlags) EXPECT_TRUE(Flag(flag)) << flag;
  }
  void ExpectNoErrors() {
    for (const keel::LogLine& line : keel::Log::Lines())
      if (line.level == keel::LogLevel::Error) ADD_FAILURE() << line.text;
  }
  // The guide's end as a player sees it: no guide panel left, the main screen, normal time.
  void ExpectTheGuidesEnd() {
    EXPECT_EQ(GameEntry::GameData()->GetInt("GuideID新手引导"), 1);
    EXPECT_FALSE(GameEntry::Guide()->IsInGuide);
    for (const char* panel : {"UIGuideMask", "UIDialog", "UIFinger"})
      EXPECT_EQ(Panel(panel), nullptr) << panel;
    EXPECT_NE(Panel("UImain"), nullptr);
    EXPECT_DOUBLE_EQ(Engine().GetTime().timeScale, 1);
  }

  std::vector<std::string> seen_;
  double claimGain_ = 0;
  int dialogFrames_ = 0, dialogFramesRunning_ = 0, pressless_ = 0;
  std::set<std::string> hints_;
};

TEST_F(Tutorial, ANewPlayerIsLedFromTheFirstTreeToTheFirstShipAndItsReward) {
  Launch();
  PassLoading();
  Play();
  ASSERT_TRUE(Done()) << "the tutorial did not end within " << kLimitSeconds
                      << " s; last flag: " << (seen_.empty() ? "none" : seen_.back());
  EXPECT_EQ(seen_, kFlags) << "every flag, in the chain's order";
  ExpectTheGuidesEnd();
  DataManager* data = GameEntry::Data();
  ShipInfoData* boat = data->GetShipInfoData(OrderBook::kGuideShip);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->MakeNum(), 1) << "the tutorial's boat was built once";
  EXPECT_FALSE(data->isBeginOrder()) << "its order was claimed";
  EXPECT_GT(claimGain_, 0) << "the claim paid";
  EXPECT_GT(dialogFrames_, 0);
  EXPECT_EQ(dialogFramesRunning_, 0) << "the game stands still while a dialog waits";
  EXPECT_GE(hints_.size(), 5u) << "the waits for the yard say what it is doing";
  EXPECT_EQ(hints_.count("The first planks are on their way..."), 1u);
  EXPECT_EQ(pressless_, 0) << "no task button shows while the guide's mask takes the presses";
  ExpectNoErrors();
}

TEST_F(Tutorial, AGameQuitMidWayGoesOnWhereItWasAndFinishes) {
  for (const char* quitAfter :
       {"引导打开木材采集区建造弹窗完成", "引导采集木材放好木头了", "引导木头生成",
        "引导一半木头生成", "引导木板生成", "打开订单界面", "接受引导订单", "引导船下水",
        "引导造船完成", "引导完成领取订单奖励", "引导玩家完成任务"}) {
    SCOPED_TRACE(quitAfter);
    session_ = std::make_unique<GameSession>(
        SessionOptions{OXBEAM_DEFAULT_ASSETS, temp_.Path() / quitAfter, 7}, clock_, device_);
    seen_.clear();
    keel::Log::Clear();
    Launch();
    PassLoading();
    Play(quitAfter);
    ASSERT_TRUE(Flag(quitAfter));
    ASSERT_FALSE(Done());
    Quit();
    Launch();
    PassLoading();
    Play();
    ASSERT_TRUE(Done()) << "last flag: " << (seen_.empty() ? "none" : seen_.back());
    ExpectEveryFlag();
    ExpectTheGuidesEnd();
    EXPECT_EQ(GameEntry::Data()->GetShipInfoData(OrderBook::kGuideShip)->MakeNum(), 1);
    ExpectNoErrors();
    Quit();
  }
}

}  // namespace
}  // namespace Oxbeam
