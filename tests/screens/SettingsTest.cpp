// The settings panel: switches that show and keep their state, the sliders, the vibration
// switch, the language choice re-reading every shown text, and the developer taps.
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "core/Util.h"
#include "engine/ui/Slider.h"
#include "platform/RecordingAudioOutput.h"
#include "rewards/RewardFixture.h"
#include "screens/UIGM.h"
#include "screens/UISetting.h"

namespace Oxbeam {
namespace {

class Settings : public testing::RewardFixture {
 protected:
  void OpenSettings() {
    ASSERT_TRUE(Click("UImain/Button_Setting"));
    ASSERT_NE(Panel("UISetting"), nullptr);
    Run(0.5);
  }
  // Closing is not checked at once: the panel gets half a second to go before it must be absent.
  void CloseSettings() {
    ASSERT_TRUE(Click("UISetting/Bg/btnClose"));
    Run(0.5);
    ASSERT_EQ(Panel("UISetting"), nullptr);
  }
  // False for a missing widget as well as a hidden one. A hidden parent also counts as hidden,
  // since the whole chain above the widget must be active.
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    return w && w->ActiveInHierarchy();
  }
  // The path must name an existing widget, because the lookup is dereferenced without a check.
  keel::Slider* SliderAt(const std::string& path) {
    return Widget(path)->GetComponent<keel::Slider>();
  }
  // Starts a new session on the same save, so whatever the tests read afterwards was stored. The
  // main screen is opened by hand because the settings button sits on it. Widget and panel
  // pointers taken before this call belong to the old session and must be looked up again.
  void Relaunch() {
    Quit();
    Launch();
    PassLoading();
    OpenPanel<UImain>(UILevel::Common);
    Frames(1);
  }
  // Fetched on each call rather than kept in a field, so it still names the running session's
  // manager after Relaunch().
  AudioManager& Audio() { return *GameEntry::Audio(); }
};

TEST_F(Settings, SwitchesShowTheirStateAndKeepItAcrossRuns) {
  OpenSettings();
  // Each switch is a pair of buttons of which the one for the current state is shown. Clicking
  // btnMusicOn therefore turns music off and brings up btnMusicOff.
  EXPECT_TRUE(Shown("UISetting/Bg/Music/btnMusicOn"));
  EXPECT_FALSE(Shown("UISetting/Bg/Music/btnMusicOff"));
  ASSERT_TRUE(Click("UISetting/Bg/Music/btnMusicOn"));
  EXPECT_EQ(Audio().BGMVolume(), 0);
  EXPECT_TRUE(Shown("UISetting/Bg/Music/btnMusicOff"));
  EXPECT_EQ(SliderAt("UISetting/Bg/Music/BgmNum")->Value(), 0) << "the slider follows the switch";
  ASSERT_TRUE(Click("UISetting/Bg/Vibration/btnVibrationOn"));
  EXPECT_FALSE(GameEntry::Util()->IsEnableVibrate());
  CloseSettings();

  Relaunch();
  EXPECT_EQ(Audio().BGMVolume(), 0) << "music stays off after a restart";
  // Only music was switched off, so sound must come back at its full volume of 1.
  EXPECT_EQ(Audio().SoundVolume(), 1);
  // Emptied first so that any entry found afterwards comes from the calls below. The same empty
  // list lets the later check expect exactly one vibration.
  device_.vibrations.clear();
  GameEntry::Util()->Vibrate(VibrateType::Tap);
  EXPECT_TRUE(device_.vibrations.empty());
  OpenSettings();
  EXPECT_TRUE(Shown("UISetting/Bg/Music/btnMusicOff"));
  EXPECT_TRUE(Shown("UISetting/Bg/Vibration/btnVibrationOff"));
  ASSERT_TRUE(Click("UISetting/Bg/Music/btnMusicOff"));
  EXPECT_EQ(Audio().BGMVolume(), 1);
  ASSERT_TRUE(Click("UISetting/Bg/Vibration/btnVibrationOff"));
  EXPECT_EQ(device_.vibrations.size(), 1u) << "switching vibration on answers with a vibration";
}

// A volume set half-way on the slider is on; its switch mutes it (the toggle alone would have
// turned it up to full).
TEST_F(Settings, SliderVolumesAreKeptAndTheirSwitchMutes) {
  OpenSettings();
  SliderAt("UISetting/Bg/Sound/SoundNum")->SetValue(0.4f);
  EXPECT_FLOAT_EQ(Audio().SoundVolume(), 0.4f);
  EXPECT_TRUE(Shown("UISetting/Bg/Sound/btnSoundOn"));
  // No button is clicked here: moving the slider alone has to flip the switch.
  SliderAt("UISetting/Bg/Music/BgmNum")->SetValue(0);
  EXPECT_TRUE(Shown("UISetting/Bg/Music/btnMusicOff")) << "a slider at 0 is off";
  CloseSettings();
  Relaunch();
  EXPECT_FLOAT_EQ(Audio().SoundVolume(), 0.4f);
  OpenSettings();
  EXPECT_FLOAT_EQ(SliderAt("UISetting/Bg/Sound/SoundNum")->Value(), 0.4f);
  ASSERT_TRUE(Click("UISetting/Bg/Sound/btnSoundOn"));
  EXPECT_EQ(Audio().SoundVolume(), 0);
}

TEST_F(Settings, LanguageChoiceListsEveryLanguageAndRereadsShownTexts) {
  OpenSettings();
  std::vector<std::string> names;
  keel::GameObject* list = Widget("UISetting/Bg/Languages");
  // Inactive children are skipped, so names holds just the languages a player can see, in the
  // order of the list.
  for (std::size_t i = 0; i < list->ChildCount(); ++i)
    if (list->GetChild(i)->ActiveSelf())
      names.push_back(TextOf("UISetting/Bg/Languages/" + list->GetChild(i)->Name() + "/Label"));
  // An assertion rather than an expectation, because front() on an empty vector is undefined.
  ASSERT_EQ(names.size(), 15u);
  EXPECT_EQ(names.front(), "English");
  EXPECT_NE(std::find(names.begin(), names.end(), "ไทย"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "日本語"), names.end());
  EXPECT_EQ(TextOf("UISetting/Bg/Title"), "Settings");
  EXPECT_EQ(TextOf("UImain/Bottom/Button_Task/Caption/Label"), "Tasks");

  ASSERT_TRUE(Click("UISetting/Bg/Languages/Language40"));  // ChineseSimplified
  EXPECT_EQ(GameEntry::Localization()->curLanguage, LanguageCode::ChineseSimplified);
  EXPECT_EQ(TextOf("UISetting/Bg/Title"), "设置") << "the open panel";
  EXPECT_EQ(TextOf("UImain/Bottom/Button_Task/Caption/Label"), "任务") << "the panel beneath";
  const std::string earn = TextOf("UImain/Stats/Add_earn/Text_earn");
  // Compares only the ending, since the amount before it varies. Sizes are in bytes: the suffix is
  // 1 + 3 + 3 = 7 in UTF-8, so a text of 10 bytes is cut from index 3. A text shorter than the
  // suffix would wrap the subtraction and make substr throw.
  EXPECT_EQ(earn.substr(earn.size() - std::string("/分钟").size()), "/分钟")
      << "texts the main screen writes itself";
  EXPECT_EQ(TextOf("UImain/Bottom/TaskBar/Text_Des"), "建造木材采集区");
  CloseSettings();
  Relaunch();
  EXPECT_EQ(GameEntry::Localization()->curLanguage, LanguageCode::ChineseSimplified);
  EXPECT_EQ(TextOf("UImain/Bottom/Button_Task/Caption/Label"), "任务");
}

// The developer panel opens on the tap after the threshold; taps spread over two openings
// never add up.
TEST_F(Settings, TapsOnTheMusicControlOpenTheDeveloperPanel) {
  // Checked first because the instance is dereferenced below.
  ASSERT_NE(UIGM::Instance, nullptr);
  OpenSettings();
  // Both openings get exactly the threshold number of taps. If it were 5, ten taps in all would
  // leave the panel shut, and the sixth tap of the second opening would show it.
  for (int i = 0; i < UISetting::kDeveloperTaps; ++i)
    ASSERT_TRUE(Click("UISetting/Bg/Music/MusicIcon"));
  CloseSettings();
  OpenSettings();
  for (int i = 0; i < UISetting::kDeveloperTaps; ++i)
    ASSERT_TRUE(Click("UISetting/Bg/Music/MusicIcon"));
  EXPECT_FALSE(UIGM::Instance->IsGMPanelShown());
  ASSERT_TRUE(Click("UISetting/Bg/Music/MusicIcon"));
  EXPECT_TRUE(UIGM::Instance->IsGMPanelShown());
  EXPECT_TRUE(UIGM::Instance->btnGM->ActiveSelf()) << "the entry stays available";
}

}  // namespace
}  // namespace Oxbeam
