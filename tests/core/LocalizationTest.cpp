// Text lookup: column per language, English for empty cells and unknown languages, the key
// itself (with its error log) for a missing key, and the saved language.
#include <gtest/gtest.h>

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

namespace Oxbeam {
namespace {

// Checks how a key and a language become a text, how the current language is chosen at launch, and
// how labels on screen follow it. Each launch takes the saved choice if it is a usable language
// and the device's language otherwise, so tests set the device and the save before launching.
// ChangeLanguage updates the lookups, the save and the live labels together. Loc() asks GameEntry
// afresh on each call, which keeps it right after a quit and relaunch.
class Localization : public testing::GameFixture {
 protected:
  LocalizationManager& Loc() { return *GameEntry::Localization(); }
};

TEST_F(Localization, ColumnsAndFallbacks) {
  Launch();
  LocalizationManager& loc = Loc();
  // Rows hold the key, then English, Simplified and Traditional Chinese, then the other columns.
  // Replacing the table takes effect at the next lookup, with no reload step.
  loc.m_Language = {{"k", "Hello", "你好", "妳好", "", "", "", "", "", "", "", "", "", "", "", ""},
                    {"dup", "first", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
                    {"dup", "second", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}};
  EXPECT_EQ(loc.GetValue("k", LanguageCode::ChineseSimplified), "你好");
  EXPECT_EQ(loc.GetValue("k", LanguageCode::Chinese), "你好");
  EXPECT_EQ(loc.GetValue("k", LanguageCode::ChineseTraditional), "妳好");
  EXPECT_EQ(loc.GetValue("k", LanguageCode::French), "Hello") << "empty cell";
  EXPECT_EQ(loc.GetValue("k", LanguageCode::Polish), "Hello") << "no column";
  EXPECT_EQ(loc.GetValue("dup", LanguageCode::English), "second") << "last row wins";
  EXPECT_EQ(loc.GetValue("", LanguageCode::English), "");
  // Cleared so that the error found below can only come from the lookup of the missing key.
  keel::Log::Clear();
  EXPECT_EQ(loc.GetValue("no such key"), "no such key");
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Error,
                                  "不存在Key为<color=red>no such key</color>的多语言字段"));
}

TEST_F(Localization, DeviceLanguageThenTheSavedChoice) {
  device_.language = static_cast<int>(LanguageCode::ChineseSimplified);
  Launch();
  EXPECT_EQ(Loc().curLanguage, LanguageCode::ChineseSimplified);
  EXPECT_EQ(Loc().GetValue("钱不够了"), "钱不够了");
  Loc().ChangeLanguage(LanguageCode::English);
  EXPECT_EQ(Loc().GetValue("钱不够了"), "Not enough money");
  // The device still reports Simplified Chinese, so English after the relaunch can only come from
  // the save.
  Quit();
  Launch();
  EXPECT_EQ(Loc().curLanguage, LanguageCode::English) << "the choice outlives the device";
}

// A null cell is a blank, not a reason to lose the whole table; a saved language that is no
// integer reads as absent.
TEST_F(Localization, NullCellReadsEmptyAndDamagedSavedLanguageIsIgnored) {
  std::string error;
  auto rows = keel::ParseRows<LocalizationData>(
      R"([{"Key": "k", "English": "Hi", "French": null}, {"Key": "m", "English": "More"}])",
      &error);
  ASSERT_TRUE(rows.has_value()) << error;
  ASSERT_EQ(rows->size(), 2u);
  EXPECT_EQ((*rows)[0].French, "");
  // Unlike null, a number in a text column is refused, and the whole table with it.
  EXPECT_EQ(keel::ParseRows<LocalizationData>(R"([{"Key": 5}])"), std::nullopt);

  device_.language = static_cast<int>(LanguageCode::German);
  {
    // The inner block closes this store before the launch opens the same file.
    keel::Store store;
    ASSERT_TRUE(store.Open(session_->SaveFile()));
    store.SetString("Language", "1e300");
  }
  Launch();
  EXPECT_EQ(Loc().curLanguage, LanguageCode::German);
  EXPECT_FALSE(Loc().GetValue("钱不够了").empty());
}

// A saved choice that is no language code is reported once, forgotten, and the device's
// language takes over.
TEST_F(Localization, SavedLanguageThatIsNoLanguageFallsBackToTheDevice) {
  device_.language = static_cast<int>(LanguageCode::Japanese);
  // The first three are integers that match no language; the others are not integers at all. Every
  // pass writes its own value before launching and quits at the end, so the passes do not affect
  // each other.
  for (const char* saved : {"999", "-1", "42", "abc", "10.5", ""}) {
    {
      keel::Store store;
      ASSERT_TRUE(store.Open(session_->SaveFile()));
      store.SetString("Language", saved);
    }
    keel::Log::Clear();
    Launch();
    EXPECT_EQ(Loc().curLanguage, LanguageCode::Japanese) << saved;
    EXPECT_EQ(keel::Log::Count(keel::LogLevel::Warning,
                               std::string("存档的语言无法识别:") + saved + ",改用设备语言"),
              1u)
        << saved;
    // With the key gone, the next start has nothing left to warn about.
    EXPECT_FALSE(GameEntry::GameData()->HasKey("Language")) << saved;
    Quit();
  }
}

}  // namespace
}  // namespace Oxbeam

namespace Oxbeam {
namespace {

TEST_F(Localization, LocalizedTextFollowsLanguageChanges) {
  Launch();
  keel::GameObject* go = Engine().GetScene().CreateObject("Label", UI().Root());
  auto* text = go->AddComponent<keel::Text>();
  auto* label = go->AddComponent<LocalizationText>();
  // The key is set before the first frame, in which the label fills the Text beside it.
  label->Key = "钻石不够了";
  Frames(1);
  EXPECT_EQ(text->GetText(), "Not enough diamonds");
  Loc().ChangeLanguage(LanguageCode::ChineseSimplified);
  // No frame runs between the change and this check, so the label has to be updated within
  // ChangeLanguage itself. ChangeKey below is held to the same.
  EXPECT_EQ(text->GetText(), "钻石不够了");
  label->ChangeKey("钱不够了");
  EXPECT_EQ(text->GetText(), "钱不够了");
  EXPECT_EQ(label->Language, LanguageCode::ChineseSimplified);
}

// A label shown for the first time in the middle of a frame (the vault-full tag as the money
// reaches the limit) reads its key's text in that very frame, never the text it was made with.
TEST_F(Localization, ALabelFirstShownMidFrameReadsItsKeyAtOnce) {
  Launch();
  keel::GameObject* parent = Engine().GetScene().CreateObject("Tag", UI().Root());
  parent->SetActive(false);
  keel::GameObject* go = Engine().GetScene().CreateObject("Label", parent);
  auto* text = go->AddComponent<keel::Text>();
  auto* label = go->AddComponent<LocalizationText>();
  label->Key = "钻石不够了";
  text->SetText("钻石不够了 (as made)");
  Frames(2);
  parent->SetActive(true);
  EXPECT_EQ(text->GetText(), "Not enough diamonds");
}

}  // namespace
}  // namespace Oxbeam
