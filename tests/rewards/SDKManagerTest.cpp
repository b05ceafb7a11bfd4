// The advertising facade: test mode, the network check, the service's answers (one per view),
// unknown placements, analytics events (one per parameter, once-only events), clearing the save
// and the store page.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UserData.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "rewards/PlovixSDK.h"
#include "rewards/SDKManager.h"
#include "rewards/TestSDK.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

using keel::LogLevel;

// Sends advertisement requests, analytics events, save clearing and the store page through the
// SDKManager of a launched game and checks what reaches the scripted service, the save and the
// log. A rewarded request passes the test-mode switch, the network check and the readiness check
// before a view is shown, and its callback reports whether to grant. Request collects those
// reports as numbers, so a test sees both the answer and how often it came. Tests that relaunch
// the game must fetch the manager again from GameEntry.
class AdsFacade : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Launch();
    sdk_ = GameEntry::SDK();
  }
  // The results a rewarded request got: 1 completed, 0 not.
  std::vector<int> Request(AdsType type = AdsType::JL_MoreMoney) {
    // Shared between the callback and the fixture, because a held view answers after Request has
    // returned. The returned copy has only the answers so far; results_ shows the later ones too.
    auto results = std::make_shared<std::vector<int>>();
    sdk_->ShowRewardAds(type, [results](bool ok) { results->push_back(ok ? 1 : 0); });
    results_ = results;
    return *results;
  }
  SDKManager* sdk_ = nullptr;
  std::shared_ptr<std::vector<int>> results_;
};

TEST_F(AdsFacade, TestModeGrantsAtOnceAndSkipsInterstitials) {
  sdk_->SetAdOpen(false);
  // With the network gone as well, a grant shows that test mode is decided before the network
  // check.
  device_.reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Request(), std::vector<int>{1});
  EXPECT_TRUE(ads_.rewardedShown.empty());
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Info, "测试模式,直接发放激励广告奖励"));
  sdk_->ShowFullAds();
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Info, "测试模式,跳过插页广告"));
}

TEST_F(AdsFacade, WithoutANetworkNothingIsGrantedUntilItIsBack) {
  ASSERT_TRUE(sdk_->AdOpen()) << "the shipped switches show real advertisements";
  device_.reachability = NetworkReachability::NotReachable;
  EXPECT_EQ(Request(), std::vector<int>{0});
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Warning, "没网络,无法播放激励广告"));
  EXPECT_TRUE(ads_.rewardedShown.empty());
  // Mobile data counts as a network just as well, so the same request now reaches the service.
  device_.reachability = NetworkReachability::ViaCarrierDataNetwork;
  EXPECT_EQ(Request(), std::vector<int>{1});
  EXPECT_EQ(ads_.rewardedShown, std::vector<std::string>{"JL_MoreMoney"});
  EXPECT_TRUE(
      keel::Log::Contains(LogLevel::Info, "请求播放激励广告<color=yellow>JL_MoreMoney</color>"));
}

TEST_F(AdsFacade, TheServiceAnswersDecide) {
  struct Case {
    bool ready;
    TestAdService::Outcome outcome;
    std::vector<int> results;
  };
  // Readiness is checked first: in the first row the outcome is Complete, yet the request gets 0
  // because no view starts.
  for (Case c : {Case{false, TestAdService::Outcome::Complete, {0}},
                 Case{true, TestAdService::Outcome::Fail, {0}},
                 Case{true, TestAdService::Outcome::Complete, {1}}}) {
    ads_.rewardedReady = c.ready;
    ads_.outcome = c.outcome;
    EXPECT_EQ(Request(), c.results) << c.ready << static_cast<int>(c.outcome);
  }
  EXPECT_EQ(keel::Log::Count(LogLevel::Warning, "激励广告未准备好"), 1u);
  // Three requests make two views: the failed one was shown and counts, the unready one does not.
  EXPECT_EQ(ads_.rewardedShown.size(), 2u) << "an unready advertisement is not shown";
  ads_.interstitialReady = false;
  sdk_->ShowFullAds();
  EXPECT_EQ(ads_.interstitialsShown, 0);
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Warning, "插页广告未准备好"));
}

TEST_F(AdsFacade, OnlyTheFirstAnswerForAViewCounts) {
  ads_.outcome = TestAdService::Outcome::Hold;
  Request();
  ASSERT_EQ(ads_.held.size(), 1u);
  // Keeps a copy of the view and calls its callbacks directly, so that one view can answer three
  // times. The first answer gives the 1; the other two cause the two warnings.
  TestAdService::View view = ads_.held.front();
  view.onCompleted();
  view.onCompleted();
  view.onFailed();
  EXPECT_EQ(*results_, std::vector<int>{1});
  EXPECT_EQ(keel::Log::Count(LogLevel::Warning,
                             "ads: a second result for one view of JL_MoreMoney is ignored"),
            2u);
}

TEST_F(AdsFacade, APlacementTheGameDoesNotKnowGrantsNothing) {
  EXPECT_EQ(Request(static_cast<AdsType>(42)), std::vector<int>{0});
  // Starts at -1 to tell a callback that was not called from a refusal, which gives 0.
  int byName = -1;
  sdk_->ShowRewardAds("JL_FreeShip", [&](bool ok) { byName = ok; });
  EXPECT_EQ(byName, 0);
  sdk_->ShowRewardAds("JL_TimeHalf", [&](bool ok) { byName = ok; });
  EXPECT_EQ(byName, 1);
  EXPECT_EQ(ads_.rewardedShown, std::vector<std::string>{"JL_TimeHalf"});
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Error,
                                  "SDKManager: JL_FreeShip is no advertisement placement; "
                                  "nothing is granted"));
}

TEST_F(AdsFacade, AnAnalyticsEventReachesTheServiceOncePerParameter) {
  // An empty parameter list sends nothing, since there is one event per parameter. The overload
  // without a list, used at the end, sends the bare name with an empty pair.
  sdk_->SendEvent("guide_start", {});
  EXPECT_TRUE(ads_.tracked.empty());
  sdk_->SendEvent("guide_complete", {{"guideName", "新手引导"}, {"step", "7"}});
  EXPECT_EQ(ads_.tracked,
            (std::vector<TestAdService::Tracked>{{"guide_complete", {"guideName", "新手引导"}},
                                                 {"guide_complete", {"step", "7"}}}));
  // The log has one entry for the whole call, although the service received two events.
  EXPECT_TRUE(keel::Log::Contains(LogLevel::Info,
                                  "上报埋点:guide_complete\nguideName****新手引导\nstep****7"));
  sdk_->SendGuideEvent(12);
  EXPECT_EQ(ads_.tracked.back(), (TestAdService::Tracked{"guide", {"id", "12"}}));
  sdk_->SendEvent("app_open");
  EXPECT_EQ(ads_.tracked.back(), (TestAdService::Tracked{"app_open", {}}));
}

TEST_F(AdsFacade, AOnceOnlyEventIsSentOncePerInstallation) {
  sdk_->SendOnceEvent("first_ship", {{"ship", "木船"}});
  sdk_->SendOnceEvent("first_ship", {{"ship", "木船"}});
  EXPECT_EQ(ads_.tracked.size(), 1u);
  // The mark lives in the save under the event's name, which is how it outlasts the relaunch
  // below.
  EXPECT_EQ(GameEntry::GameData()->GetInt("eventID_first_ship", 0), 1);
  Quit();
  Launch();
  // Fetched again because sdk_ was taken from the session that has just quit.
  GameEntry::SDK()->SendOnceEvent("first_ship", {{"ship", "木船"}});
  EXPECT_EQ(ads_.tracked.size(), 1u);
  // Removing the mark alone makes the event go out again, so nothing else remembers it.
  GameEntry::GameData()->DeleteKey("eventID_first_ship");
  GameEntry::SDK()->SendOnceEvent("first_ship", {{"ship", "木船"}});
  EXPECT_EQ(ads_.tracked.size(), 2u);
}

TEST_F(AdsFacade, ClearUserDataEmptiesTheSaveWithEitherBackEnd) {
  for (bool production : {true, false}) {
    // The first pass uses the back end the game launched with, the second replaces it with
    // TestSDK.
    if (!production) sdk_->SetProxy(std::make_unique<TestSDK>());
    GameEntry::GameData()->SetDouble(UserData::Money, 5000);
    sdk_->ClearUserData();
    EXPECT_FALSE(GameEntry::GameData()->HasKey(UserData::Money)) << production;
    // The whole store has to be empty, not just the money key written above.
    EXPECT_EQ(Engine().GetStore().Size(), 0u) << production;
  }
}

TEST_F(AdsFacade, TheStorePageOpensAndIsRemembered) {
  RecordingUrlOpener opener;
  Platform::SetUrlOpener(&opener);
  sdk_->Go2Store();
  // The opener is a local object, so the platform must let go of its address before the test ends.
  Platform::SetUrlOpener(nullptr);
  EXPECT_EQ(opener.opened, std::vector<std::string>{SDKManager::kStorePage});
  EXPECT_TRUE(UrlOpener::IsWebAddress(opener.opened[0]));
  EXPECT_EQ(GameEntry::GameData()->GetInt(UserData::HasRate, 0), 1);
}

}  // namespace
}  // namespace Oxbeam
