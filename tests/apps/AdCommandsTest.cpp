// The script's ads and network commands, as the headless runner and the desktop client use them
// with the advertising service we ship.
#include <gtest/gtest.h>

#include "ScriptEngine.h"
#include "core/GameEntry.h"
#include "platform/LocalAdService.h"
#include "platform/Platform.h"
#include "rewards/SDKManager.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Feeds script lines to a ScriptEngine on the fixture's session and clock, with LocalAdService as
// the advertising service, and checks what a rewarded request answers. Request resets result_ to
// -1 and the callback turns it into 1 for a completed view or 0 for a failed or refused one, so -1
// means still waiting.
class AdCommands : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Installed before Launch, so the game starts with this service in place.
    Platform::SetAdService(&local_);
    script_ = std::make_unique<ScriptEngine>(*session_, &clock_, kFrame);
    Launch();
  }
  keel::Json Do(const std::string& line) { return *script_->Execute(line); }
  // Asks for a money view as the money offer does; -1 while no answer has come.
  void Request() {
    result_ = -1;
    GameEntry::SDK()->ShowRewardAds(AdsType::JL_MoreMoney, [this](bool ok) { result_ = ok; });
  }

  LocalAdService local_;
  std::unique_ptr<ScriptEngine> script_;
  int result_ = -1;
};

TEST_F(AdCommands, TheNextRewardedViewDoesWhatTheScriptSays) {
  EXPECT_EQ(Do("ads complete")["next"], "complete");
  Request();
  EXPECT_EQ(result_, -1) << "the screen still answers later";
  Do("run 0.05");
  EXPECT_EQ(result_, 1);
  Do("run 4");
  Do("ads fail");
  Request();
  Do("run 0.05");
  EXPECT_EQ(result_, 0);
  Do("run 4");
  Do("ads unready");
  Request();
  // No run is needed here: an unready service is answered within the request, unlike complete and
  // fail.
  EXPECT_EQ(result_, 0);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning, "激励广告未准备好"));
  // The scripted outcome was used up by the request before, so this one really plays and has no
  // answer after 0.05 s.
  Request();
  Do("run 0.05");
  EXPECT_EQ(result_, -1) << "then the screen plays as for a player";
  EXPECT_TRUE(local_.Showing());
}

TEST_F(AdCommands, NetworkOffKeepsRewardedViewsFromPlaying) {
  EXPECT_TRUE(Do("network off")["ok"]);
  Request();
  EXPECT_EQ(result_, 0);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning, "没网络,无法播放激励广告"));
  EXPECT_FALSE(local_.Showing());
  Do("network on");
  Do("ads complete");
  Request();
  Do("run 0.05");
  EXPECT_EQ(result_, 1);
}

TEST_F(AdCommands, BadUseIsRefused) {
  for (const char* line : {"ads", "ads maybe", "ads complete now", "network", "network wifi"})
    EXPECT_FALSE(Do(line)["ok"]) << line;
  // With the fixture's other service in place, even a well-formed command has to be refused.
  Platform::SetAdService(&ads_);
  keel::Json answer = Do("ads complete");
  EXPECT_FALSE(answer["ok"]);
  EXPECT_EQ(answer["error"], "the advertising service here takes no script");
}

}  // namespace
}  // namespace Oxbeam
