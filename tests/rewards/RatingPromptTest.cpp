// The rating prompt: yes opens the store page and remembers it; no closes once.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "platform/Platform.h"
#include "platform/UrlOpener.h"
#include "rewards/UIFiveStar.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Opens the rating prompt in a launched game and answers it, with a recording opener registered
// before Launch() so that requested addresses end up in a list. The outcome is read from that
// list, the HasRate key and the panel's presence.
class RatingPrompt : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    Platform::SetUrlOpener(&opener_);
    Launch();
    PassLoading();
  }
  void TearDown() override {
    GameFixture::TearDown();
    // opener_ is destroyed with the fixture, so the platform must not keep a pointer to it.
    Platform::SetUrlOpener(nullptr);
  }
  RecordingUrlOpener opener_;
};

TEST_F(RatingPrompt, YesOpensTheStorePageAndStoresHasRate) {
  OpenPanel<UIFiveStar>();
  Run(0.5);
  ASSERT_TRUE(Click("UIFiveStar/Bg/btnYes"));
  ASSERT_EQ(opener_.opened.size(), 1u);
  EXPECT_TRUE(UrlOpener::IsWebAddress(opener_.opened[0]));
  EXPECT_EQ(GameEntry::GameData()->GetInt("HasRate"), 1);
  EXPECT_EQ(Panel("UIFiveStar"), nullptr) << "closed at once";
}

TEST_F(RatingPrompt, NoClosesOnceHoweverOftenItIsPressed) {
  OpenPanel<UIFiveStar>();
  Run(0.5);
  UIFiveStar* prompt = GameEntry::UI()->GetUI<UIFiveStar>();
  ASSERT_TRUE(Click("UIFiveStar/Bg/btnNo"));
  // The no is already taken: repeating it must do no harm, and the late Rate() must neither open
  // the page nor store HasRate.
  prompt->Dismiss();
  prompt->Rate();  // a late yes during the pop-out
  Run(0.5);
  EXPECT_EQ(Panel("UIFiveStar"), nullptr);
  EXPECT_TRUE(opener_.opened.empty());
  EXPECT_FALSE(GameEntry::GameData()->HasKey("HasRate"));
}

}  // namespace
}  // namespace Oxbeam
