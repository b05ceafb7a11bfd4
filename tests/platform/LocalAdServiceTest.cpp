// The advertising service we ship: its screen above every panel, the rewarded countdown and the
// interstitial's wait, results only when the screen closes, readiness after the load time, the
// script switches, and the analytics file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "engine/Json.h"
#include "engine/ui/Button.h"
#include "platform/AdScreen.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"
#include "screens/UImain.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Runs the shipped advertising service inside a launched game, with its screen shown as a real
// panel and time moved by the test. A rewarded request opens the screen, and closing or skipping
// it reports through one of two callbacks, which the fixture only counts. The end of a view starts
// the loading time that readiness checks look at, so tests that need another view must first let
// that time run. The service belongs to the fixture and outlives a game session, which lets tests
// quit and relaunch around it. The last tests read the analytics file the service writes in the
// temporary folder.
class LocalAds : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Installed before Launch(), so the game runs with this service from its start.
    Platform::SetAdService(&local_);
    Launch();
    PassLoading();
    OpenPanel<UImain>(UILevel::Common);
  }
  // Counts the answer in completed_ or failed_. The one frame afterwards lets the screen appear,
  // or lets a scripted view go on to its answer.
  void ShowRewarded() {
    local_.ShowRewarded(
        "JL_MoreMoney", [this] { ++completed_; }, [this] { ++failed_; });
    Frames(1);
  }
  bool ScreenOpen() { return Panel("AdScreen") != nullptr; }
  // Parses every line on its own, so a broken line anywhere in the file would not pass unnoticed.
  std::vector<keel::Json> AnalyticsLines() {
    std::vector<keel::Json> lines;
    std::ifstream in(local_.Analytics().Path());
    for (std::string line; std::getline(in, line);) lines.push_back(keel::Json::parse(line));
    return lines;
  }

  // temp_ belongs to the base class and is therefore built before this member, so its path can be
  // used here.
  LocalAdService local_{temp_.Path()};
  int completed_ = 0, failed_ = 0;
};

TEST_F(LocalAds, RewardedViewCountsDownAboveEveryPanelAndCompletesWhenClosed) {
  ShowRewarded();
  ASSERT_TRUE(ScreenOpen());
  EXPECT_EQ(Panel("AdScreen")->Level(), UILevel::Overlay);
  EXPECT_EQ(TextOf("AdScreen/Countdown/Num"), "5");
  EXPECT_FALSE(Click("AdScreen/CloseBtn")) << "no close before the countdown has run";
  int underneath = 0;
  // The gold bar gets a button of its own, so a press that got through the advertisement would be
  // counted.
  Widget("UImain/Top/GoldBar")->AddComponent<keel::Button>()->onClick.AddListener([&] {
    ++underneath;
  });
  // The click is tried the way a script does it, and the refusal names the widget in the way. With
  // no error the lookup gives an empty string, and the check for Backdrop fails.
  keel::Json under =
      ScriptEngine::ClickWidget(Engine(), "UImain/Top/GoldBar", [this] { Frames(1); });
  EXPECT_EQ(underneath, 0);
  EXPECT_NE(under.value("error", "").find("covered by Backdrop"), std::string::npos) << under;
  // About 0.2 s of the 5 are left, and the number still reads 1, so it is rounded up. The next 0.3
  // s pass the end.
  Run(4.8);
  EXPECT_EQ(TextOf("AdScreen/Countdown/Num"), "1");
  EXPECT_EQ(completed_ + failed_, 0) << "no result while the screen shows";
  Run(0.3);
  EXPECT_FALSE(Widget("AdScreen/SkipBtn")->ActiveSelf());
  EXPECT_TRUE(Widget("AdScreen/Card/StatusEarned")->ActiveSelf());
  // However long the earned screen stays open, it neither closes itself nor reports, so the result
  // waits for the press below.
  Run(30);
  EXPECT_EQ(completed_, 0) << "the player closes it";
  EXPECT_TRUE(Click("AdScreen/CloseBtn"));
  EXPECT_EQ(completed_, 1);
  EXPECT_EQ(failed_, 0);
  Frames(1);
  EXPECT_FALSE(ScreenOpen());
  EXPECT_FALSE(local_.IsRewardedReady()) << "the next one is still loading";
  // The tenth of a second puts the check clearly past the end of the loading time, not on its
  // edge.
  Run(LocalAdService::kLoadSeconds + 0.1);
  EXPECT_TRUE(local_.IsRewardedReady());
}

TEST_F(LocalAds, SkippingDuringTheCountdownIsAFailedView) {
  ShowRewarded();
  // Three of the five seconds have run, so the skip button is still offered and the reward is not
  // yet earned.
  Run(3);
  EXPECT_TRUE(Click("AdScreen/SkipBtn"));
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(completed_, 0);
  EXPECT_FALSE(local_.IsRewardedReady());
}

TEST_F(LocalAds, InterstitialOffersCloseAfterTwoSeconds) {
  ASSERT_TRUE(local_.IsInterstitialReady());
  local_.ShowInterstitial();
  Frames(1);
  ASSERT_TRUE(ScreenOpen());
  EXPECT_FALSE(Widget("AdScreen/SkipBtn")->ActiveSelf());
  EXPECT_TRUE(Widget("AdScreen/Card/StatusBreak")->ActiveSelf());
  // The checks at 1.9 s and 2.1 s sit on both sides of the two-second wait.
  Run(1.9);
  EXPECT_FALSE(Click("AdScreen/CloseBtn"));
  Run(0.2);
  EXPECT_TRUE(Click("AdScreen/CloseBtn"));
  Frames(1);
  EXPECT_FALSE(ScreenOpen());
  EXPECT_FALSE(local_.IsInterstitialReady());
  EXPECT_TRUE(local_.IsRewardedReady()) << "each kind loads on its own";
}

TEST_F(LocalAds, OneScreenAtATime) {
  ShowRewarded();
  EXPECT_FALSE(local_.IsRewardedReady());
  EXPECT_FALSE(local_.IsInterstitialReady());
  int secondFailed = 0;
  // The refused request is answered inside the call, with no frame in between. It passes no
  // completion callback, which a refusal has no need of.
  local_.ShowRewarded("JL_MoreDiamond", nullptr, [&] { ++secondFailed; });
  EXPECT_EQ(secondFailed, 1);
  EXPECT_EQ(failed_, 0) << "the first view plays on";
  EXPECT_TRUE(ScreenOpen());
}

TEST_F(LocalAds, ScriptedNextViews) {
  struct Case {
    LocalAdService::NextRewarded next;
    int completed, failed;
  };
  for (Case c : {Case{LocalAdService::NextRewarded::Complete, 1, 0},
                 Case{LocalAdService::NextRewarded::Fail, 0, 1}}) {
    // Both cases share the fixture's counters, so they start again from zero.
    completed_ = failed_ = 0;
    local_.SetNextRewarded(c.next);
    ShowRewarded();  // the screen shows for one frame and answers without waiting
    Frames(1);
    EXPECT_EQ(completed_, c.completed) << LocalAdService::NextRewardedName(c.next);
    EXPECT_EQ(failed_, c.failed) << LocalAdService::NextRewardedName(c.next);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(local_.GetNextRewarded(), LocalAdService::NextRewarded::Play) << "one view only";
    // The view just shown started a new load. Without this wait the next case, and the readiness
    // checks after the loop, would find the service still loading.
    Run(LocalAdService::kLoadSeconds + 0.1);
  }
  local_.SetNextRewarded(LocalAdService::NextRewarded::Unready);
  // Asking uses up the Unready setting, so these two checks give different answers and their order
  // matters.
  EXPECT_FALSE(local_.IsRewardedReady());
  EXPECT_TRUE(local_.IsRewardedReady()) << "only the next readiness check says no";
}

TEST_F(LocalAds, ScreenClosedByThePanelManagerIsAFailedView) {
  ShowRewarded();
  // Six seconds is past the countdown, so the reward was already earned on screen. It still counts
  // as failed, because only the player's own close completes a view.
  Run(6);
  GameEntry::UI()->CloseAllUI();
  EXPECT_EQ(failed_, 1) << "closed without the player's close";
  EXPECT_EQ(completed_, 0);
  EXPECT_FALSE(local_.Showing());
}

TEST_F(LocalAds, TheAppEndingDuringAViewTellsNobody) {
  ShowRewarded();
  Run(6);
  Quit();
  EXPECT_EQ(completed_ + failed_, 0) << "the game that asked is gone";
  EXPECT_FALSE(local_.Showing());
  // The same service object serves the new game. The abandoned view must leave neither an open
  // screen nor a pending load behind, and no loading time is run here.
  Launch();
  EXPECT_TRUE(local_.IsRewardedReady());
}

TEST_F(LocalAds, AViewWithNowhereToShowItsScreenFailsAndTellsTheCaller) {
  // With the game gone there is no panel manager to open the screen in. The failure has to come
  // within the call, since no frame will follow.
  Quit();
  local_.ShowRewarded(
      "JL_DoubleIncome", [this] { ++completed_; }, [this] { ++failed_; });
  EXPECT_EQ(failed_, 1);
  EXPECT_EQ(completed_, 0);
  EXPECT_FALSE(local_.Showing());
  EXPECT_TRUE(keel::Log::Contains(
      keel::LogLevel::Warning,
      "ads: no game is running to show it in (JL_DoubleIncome), the view failed"));
}

TEST_F(LocalAds, AClockSetBackNeverKeepsTheNextViewLoading) {
  ShowRewarded();
  Run(3);
  Click("AdScreen/SkipBtn");
  // The skip started a load, and the clock now reads an hour before it. Elapsed time measured
  // plainly would be about -3600 s, and the service would stay unready for more than an hour.
  clock_.Advance(-3600);
  EXPECT_TRUE(local_.IsRewardedReady());
}

TEST_F(LocalAds, EveryTrackedEventIsOneLineOfTheAnalyticsFile) {
  local_.TrackEvent("guide_start", {"guideName", "新手引导"});
  clock_.Advance(61);
  local_.TrackEvent("app_open");
  EXPECT_EQ(local_.Analytics().Path(), temp_.Path() / "analytics.jsonl");
  std::vector<keel::Json> lines = AnalyticsLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "guide_start");
  EXPECT_EQ(lines[0]["values"], keel::Json::array({"guideName", "新手引导"}));
  // Platform::Now() counts in days, so the 61 seconds are divided by 86400 to get back to the
  // first event's time.
  EXPECT_EQ(lines[0]["time"], Clock::Format(Platform::Now() - 61 / 86400.0));
  EXPECT_EQ(lines[1]["name"], "app_open");
  EXPECT_EQ(lines[1]["values"], keel::Json::array());
}

TEST_F(LocalAds, AnUnfinishedLineLeftByACrashIsCutBeforeTheNextEvent) {
  {
    // Opening the stream this way replaces whatever the file held. The second record stops inside
    // a key and has no line end. The block closes the stream, so the text is on disk before the
    // service reads it.
    std::ofstream out(temp_.Path() / "analytics.jsonl");
    out << R"({"time":"2026-01-05 08:00:00","name":"a","values":[]})" << '\n'
        << R"({"time":"2026-01-05 08:00:01","na)";
  }
  // A new service stands for the next start of the app, meeting the file as the crash left it.
  LocalAdService fresh(temp_.Path());
  fresh.TrackEvent("b", {"k", "v"});
  // The file is read while the service still exists, so TrackEvent must have written its line out
  // by the time it returns.
  std::ifstream in(temp_.Path() / "analytics.jsonl");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);)
    names.push_back(keel::Json::parse(line)["name"].get<std::string>());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(keel::Log::Contains(
      keel::LogLevel::Warning,
      "analytics: cut an unfinished line from " + (temp_.Path() / "analytics.jsonl").string()));
}

TEST_F(LocalAds, WithoutASaveFolderEventsGoNowhereAndPlayGoesOn) {
  // Built without a folder, the service has an empty analytics path, and tracking must neither
  // fail nor fall back to the folder of the fixture's own service.
  LocalAdService noFolder;
  noFolder.TrackEvent("x", {"a", "b"});
  EXPECT_TRUE(noFolder.Analytics().Path().empty());
  EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "analytics.jsonl"));
}

}  // namespace
}  // namespace Oxbeam
