// The back button (Esc): the top pop-up closes through its own close button, the tutorial's
// waiting screen ignores it, and on the main screen alone the game asks before quitting.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "core/GameDataManager.h"
#include "core/UserData.h"
#include "guide/UIFinger.h"
#include "platform/Clock.h"
#include "rewards/GetMoneyUI.h"
#include "rewards/RewardFixture.h"
#include "screens/BackButton.h"
#include "screens/UIGM.h"

namespace Oxbeam {
namespace {

class Back : public testing::RewardFixture {};

TEST_F(Back, ClosesTheTopPopUpWithItsCloseAnimation) {
  Open<GetMoneyUI>();
  EXPECT_TRUE(BackButton::Press());
  Frames(1);
  EXPECT_NE(Panel("GetMoneyUI"), nullptr) << "the pop-out plays first";
  Run(0.5);
  EXPECT_EQ(Panel("GetMoneyUI"), nullptr);
  EXPECT_NE(Panel("UImain"), nullptr);
}

TEST_F(Back, DoesNothingWhileTheGuideWaitsOnTheScreen) {
  Open<GetMoneyUI>();
  auto finger = std::make_shared<UIFingerData>();
  finger->MaskType = UIFingerType::None;
  ASSERT_NE(OpenPanel<UIFinger>(UILevel::CanvasPanel, finger), nullptr);
  Frames(1);
  EXPECT_FALSE(BackButton::Press());
  Run(0.5);
  EXPECT_NE(Panel("GetMoneyUI"), nullptr);
}

TEST_F(Back, OnTheMainScreenAsksAndQuittingCountsAsLeaving) {
  ScriptEngine script(*session_, &clock_, kFrame);
  keel::Json answer = *script.Execute("back");
  ASSERT_TRUE(answer["acted"].get<bool>()) << answer.dump();
  ASSERT_NE(Panel("QuitConfirmUI"), nullptr);
  Run(0.5);
  ASSERT_TRUE((*script.Execute("back"))["acted"].get<bool>());
  Run(0.5);
  EXPECT_EQ(Panel("QuitConfirmUI"), nullptr) << "back again keeps playing";

  script.Execute("back");
  Run(0.5);
  clock_.Advance(30);  // the minute stamp is now older than the moment of quitting
  double now = Platform::Now();
  ASSERT_TRUE(Click("QuitConfirmUI/Bg/btnQuit"));
  EXPECT_TRUE(Engine().QuitRequested());
  double stamp = GameEntry::GameData()->GetDate(UserData::OfflineDate, 0);
  EXPECT_LT(std::abs(Clock::SecondsBetween(now, stamp)), 0.1) << "leaving was written down";
  EXPECT_TRUE(session_->QuitIfRequested());
  EXPECT_FALSE(session_->Running());
}

TEST_F(Back, HidesTheDeveloperPanelFirst) {
  UnlockDeveloperEntry();
  Open<GetMoneyUI>();
  ASSERT_TRUE(Click("UIGM/btnGM"));
  EXPECT_TRUE(BackButton::Press());
  EXPECT_FALSE(UIGM::Instance->IsGMPanelShown());
  Run(0.5);
  EXPECT_NE(Panel("GetMoneyUI"), nullptr);
}

}  // namespace
}  // namespace Oxbeam
