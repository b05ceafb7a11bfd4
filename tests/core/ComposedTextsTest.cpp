// Texts the panels put together from a number and a word (a level, a rank, a rate, a time) read
// in the language shown, with the number where that language puts it.
#include <gtest/gtest.h>

#include "construction/BuildingUpgradeUI.h"
#include "construction/SitePanelFixture.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "research/StudyUI.h"

namespace Oxbeam {
namespace {

// Checks the texts that join an amount with a localized unit or label, one language after another.
// Each test first switches the running game's language through Speak. It then either opens a panel
// and reads its widgets by path, or calls the Util time formatters directly. For the rates, Tail
// strips the amount, so those checks depend on the unit alone and not on what the game happens to
// earn.
class ComposedTexts : public testing::SitePanelFixture {
 protected:
  void Speak(LanguageCode language) {
    GameEntry::Localization()->ChangeLanguage(language);
    Frames(1);
  }
  // The text after the number: "40/min" gives "/min".
  static std::string Tail(const std::string& text) {
    // The last digit, point or K, M, B ends the number, so "1.5K/min" gives "/min". A text with
    // none of them comes back whole. A unit containing a capital K, M or B would be cut inside
    // itself.
    std::size_t digits = text.find_last_of("0123456789.KMB");
    return digits == std::string::npos ? text : text.substr(digits + 1);
  }
};

TEST_F(ComposedTexts, RankLevelsAndRatesOfTheUpgradePanel) {
  struct Case {
    LanguageCode language;
    const char *rank, *level, *perMinute;
  };
  const Case cases[] = {
      {LanguageCode::English, "Rank1", "Lv.0", "/m"},
      {LanguageCode::ChineseSimplified, "1阶", "0级", "/分钟"},
      {LanguageCode::Russian, "Ранг 1", "Ур. 0", "/мин"},
      {LanguageCode::Japanese, "ランク1", "Lv.0", "/分"},
      {LanguageCode::Thai, "ระดับ 1", "Lv.0", "/นาที"},
  };
  for (const Case& c : cases) {
    Speak(c.language);
    ASSERT_NE(OpenFor<BuildingUpgradeUI>("木材采集区"), nullptr);
    EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/Header/Rank"), c.rank);
    EXPECT_EQ(TextOf("BuildingUpgradeUI/Bg/UpgradeBg/List/Content/UpgradeItemBg[0]/TotalLv"),
              c.level);
    EXPECT_EQ(Tail(TextOf("BuildingUpgradeUI/Bg/UpgradeBg/Figures/Income/Num")), c.perMinute);
    EXPECT_EQ(Tail(TextOf("BuildingUpgradeUI/Bg/UpgradeBg/Figures/Speed/Num")), c.perMinute);
    // Closing the panel in each pass means the next language is read from a panel opened after the
    // switch.
    GameEntry::UI()->CloseUI<BuildingUpgradeUI>();
    Run(1);
  }
}

TEST_F(ComposedTexts, TheResearchHeadersIncomeRate) {
  Speak(LanguageCode::Russian);
  ASSERT_TRUE(Click("UImain/Research/Button_Study"));
  Run(1);
  EXPECT_EQ(Tail(TextOf("StudyUI/Bg/Wallet/Earn/Num")), "/мин");
}

TEST_F(ComposedTexts, TimesReadInTheLanguagesUnits) {
  struct Case {
    LanguageCode language;
    const char *clock, *shortTime, *seconds, *days;
  };
  const Case cases[] = {
      {LanguageCode::English, "01h02m05s", "1h2m5s", "7s", "362d 3h"},
      {LanguageCode::ChineseSimplified, "01时02分05秒", "1时2分5秒", "7秒", "362天 3时"},
      {LanguageCode::Russian, "01ч02м05с", "1ч2м5с", "7с", "362д 3ч"},
      {LanguageCode::Korean, "01시간02분05초", "1시간2분5초", "7초", "362일 3시간"},
  };
  for (const Case& c : cases) {
    Speak(c.language);
    // 3725 is 1 * 3600 + 2 * 60 + 5. The clock form pads each part to two digits, the short form
    // does not.
    EXPECT_EQ(Util::Time2String(3725), c.clock);
    EXPECT_EQ(Util::Second2Times(3725), c.shortTime);
    EXPECT_EQ(Util::Time2String(7.9), c.seconds);
    EXPECT_EQ(Util::Second2TimesFull(3725), c.clock);
    // From one day up only days and hours are shown, so the extra 125 seconds leave no trace in
    // the text.
    EXPECT_EQ(Util::Time2String(362 * 86400.0 + 3 * 3600 + 125), c.days);
  }
}

}  // namespace
}  // namespace Oxbeam
