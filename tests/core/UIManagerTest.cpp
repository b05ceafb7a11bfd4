// Pop-up bookkeeping, the camera-touch rule, duplicate opens, events to hidden and closed
// panels, and the loading panel's two endings, on the real game.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/CameraManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "data/DataManager.h"
#include "platform/Platform.h"
#include "platform/RecordingAudioOutput.h"
#include "screens/GameManager.h"
#include "screens/LoadingUI.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Panels made for these tests: a pop-up that counts the events it receives, and a guide-level
// panel.
class CountingPopUp : public UIBase {
 public:
  // Panel("LvUI") and the duplicate-open log line both use this string, so the tests that look for
  // either depend on it.
  static constexpr const char* Name = "LvUI";
  void DoEvent(EventID id, const EventParams&) override {
    // Other events may arrive too; counting RefreshMoney alone keeps the totals tied to what the
    // test sends.
    if (id == EventID::RefreshMoney) ++received;
  }
  int received = 0;
};
// Needs no behaviour of its own: the test that opens it only looks at how its level affects camera
// touch.
class GuidePanel : public UIBase {
 public:
  static constexpr const char* Name = "UIGuideMask";
};

// Each test calls Launch() itself, because some must set up state before it and others act while
// the loading panel is still open.
class PanelRules : public testing::GameFixture {
 protected:
  // Looked up at each call, so the fixture never holds a pointer taken before Launch().
  UIManager& Ui() { return *GameEntry::UI(); }
  bool Touch() { return GameEntry::Camera()->IsEnableCameraTouch(); }
};

TEST_F(PanelRules, LoadingPanelBlocksCameraTouchUntilItCloses) {
  Launch();
  ASSERT_NE(Panel("LoadingUI"), nullptr);
  // The loading panel is itself a pop-up, which is why touch is off from the first frame and why
  // most tests here pass it before counting.
  EXPECT_EQ(Ui().GetAllPopUICount(), 1);
  EXPECT_FALSE(Touch());
  Run(1.5);
  float fill = FillOf("LoadingUI/jd");
  EXPECT_GT(fill, 0.5f) << "half-way in time, past half-way on the eased bar";
  EXPECT_LT(fill, 1.0f);
  PassLoading();
  EXPECT_EQ(Panel("LoadingUI"), nullptr);
  EXPECT_EQ(Ui().GetAllPopUICount(), 0);
  EXPECT_TRUE(Touch());
}

TEST_F(PanelRules, CommonPanelKeepsTouchAndGuidePanelBlocksItUntilNoPopUpIsLeft) {
  Launch();
  // Without this the loading panel would keep touch off and the pop-up count at 1, hiding the
  // effect of the panels opened below.
  PassLoading();
  Ui().OpenUI<UImain>(UILevel::Common);
  EXPECT_TRUE(Touch());
  EXPECT_EQ(Ui().GetAllPopUICount(), 0);

  GuidePanel* guide = Ui().OpenUI<GuidePanel>(UILevel::CanvasPanel);
  EXPECT_FALSE(Touch());
  CountingPopUp* pop = Ui().OpenUI<CountingPopUp>(UILevel::PopUI);
  // Closing the panel that blocked touch does not give it back by itself; the pop-up opened after
  // it has to go as well, so the order of the two closes matters.
  Ui().CloseUI(guide);
  EXPECT_FALSE(Touch()) << "a pop-up is still open";
  Ui().CloseUI(pop);
  EXPECT_TRUE(Touch());
}

TEST_F(PanelRules, DuplicateOpenLogsOnceAndKeepsOneEntry) {
  Launch();
  PassLoading();
  // Emptied after loading, so the count of 1 below can only come from the second open.
  keel::Log::Clear();
  CountingPopUp* first = Ui().OpenUI<CountingPopUp>(UILevel::PopUI);
  CountingPopUp* second = Ui().OpenUI<CountingPopUp>(UILevel::PopUI);
  // The second open hands back the panel that is already there instead of null or a new one.
  EXPECT_EQ(first, second);
  EXPECT_EQ(keel::Log::Count(keel::LogLevel::Error, "重复打开了UI:LvUI"), 1u);
  EXPECT_EQ(Ui().GetAllPopUICount(), 1);
  // GetAllPopUICount() can be lower than the list's size once a panel is destroyed, so the list is
  // checked separately for a second entry.
  EXPECT_EQ(Ui().AllPopUI.size(), 1u);
}

TEST_F(PanelRules, EventsReachShownPanelsOnly) {
  Launch();
  PassLoading();
  CountingPopUp* pop = Ui().OpenUI<CountingPopUp>(UILevel::PopUI);
  // Send() runs the handlers before it returns: the count is read with no frame in between.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(pop->received, 1);
  Ui().HideUI<CountingPopUp>();
  // Hiding turns off HandleAble() but leaves the object alive, so pop may still be read here.
  EXPECT_FALSE(pop->HandleAble());
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(pop->received, 1) << "hidden panels drop events";
  Ui().ShowUI<CountingPopUp>();
  GameEntry::Event()->Send(EventID::RefreshMoney);
  EXPECT_EQ(pop->received, 2);
  // Taken while the panel is shown. The drop by one right after CloseUI, before any frame runs,
  // shows that closing itself unregisters the panel; from there on pop must not be used.
  std::size_t before = GameEntry::Event()->HandlerCount(EventID::RefreshMoney);
  Ui().CloseUI<CountingPopUp>();
  EXPECT_EQ(GameEntry::Event()->HandlerCount(EventID::RefreshMoney), before - 1);
  Frames(1);
  EXPECT_EQ(Panel("LvUI"), nullptr);
  GameEntry::Event()->Send(EventID::RefreshMoney);  // must not reach the destroyed panel
}

TEST_F(PanelRules, CloseAllPopUpsAndDestroyedPopUpsStopCounting) {
  Launch();
  // Loading is deliberately not passed, so the count of 2 is the loading panel plus this one.
  Ui().OpenUI<CountingPopUp>(UILevel::PopUI);
  EXPECT_EQ(Ui().GetAllPopUICount(), 2);
  // A pop-up destroyed behind the manager's back stays listed but no longer counts.
  Engine().GetScene().Destroy(Panel("LvUI")->GetGameObject());
  EXPECT_EQ(Ui().GetAllPopUICount(), 1);
  EXPECT_EQ(Ui().AllPopUI.size(), 2u);
  // The list still holds the destroyed pop-up here, so closing all must cope with a dead entry as
  // well as close the loading panel.
  Ui().CloseAllPopUI();
  EXPECT_EQ(Ui().GetAllPopUICount(), 0);
  EXPECT_EQ(Panel("LoadingUI"), nullptr);
  EXPECT_TRUE(Touch());
}

TEST_F(PanelRules, LoadingCloseForANewPlayerStartsTheGuideWithoutTheMainScreen) {
  auto* audio = dynamic_cast<RecordingAudioOutput*>(&Platform::GetAudio());
  ASSERT_NE(audio, nullptr);
  audio->calls.clear();
  // Has to be set before Launch(), which starts the game with it.
  newPlayer_ = true;
  Launch();
  EXPECT_FALSE(GameEntry::GM()->isBeginGame);
  // Stops on the frame the loading panel disappears, so the checks see the state right at the
  // hand-over. The limit of 400 frames keeps a panel that never closes from hanging the test.
  for (int frame = 0; frame < 400 && Panel("LoadingUI"); ++frame) Frames(1);
  // The loading panel hands over to the guide; whatever opens next is the guide's doing.
  EXPECT_TRUE(GameEntry::GM()->isBeginGame);
  EXPECT_EQ(Panel("UImain"), nullptr);
  EXPECT_EQ(std::count(audio->calls.begin(), audio->calls.end(), "music:TX_bgm"), 1);
  EXPECT_TRUE(audio->musicLoops);
}

TEST_F(PanelRules, LoadingCloseForAReturningPlayerOpensTheMainScreen) {
  Launch();
  // Written after Launch(), when the store exists, and before PassLoading(), so the flag is in
  // place when the panel closes.
  GameEntry::GameData()->SetBool("解锁所有建筑的点击区域", true);
  keel::Log::Clear();
  PassLoading();
  EXPECT_FALSE(GameEntry::GM()->isBeginGame);
  keel::UIPanel* main = Panel("UImain");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->Level(), UILevel::Common);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Info, "离线时间不足"));
  EXPECT_TRUE(Touch());
}

}  // namespace
}  // namespace Oxbeam
