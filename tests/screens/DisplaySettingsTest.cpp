// The player's display settings: the text size, colour-blind-safe states and reduced motion are
// chosen in the settings panel, kept across runs and change what the interface draws and moves.
#include <gtest/gtest.h>

#include "core/CameraManager.h"
#include "core/PlayerSettings.h"
#include "core/Util.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "rewards/RewardFixture.h"
#include "screens/UImain.h"

namespace Oxbeam {
namespace {

// Changes settings by clicking in the panel, then reads the effect from the text scale, the draw
// list, the camera or the panel's own widgets. Relaunch ends the session and starts another on the
// same saved data, so a choice that still holds afterwards came from the save. Widgets and sprites
// fetched before a Relaunch belong to the old session and must be looked up again.
class DisplaySettings : public testing::RewardFixture {
 protected:
  void OpenSettings() {
    ASSERT_TRUE(Click("UImain/Button_Setting"));
    Run(0.5);
    ASSERT_NE(Panel("UISetting"), nullptr);
  }
  void Relaunch() {
    // The order matters: the old session ends first, loading has to be passed, and UImain is then
    // opened because OpenSettings clicks a button on it.
    Quit();
    Launch();
    PassLoading();
    OpenPanel<UImain>(UILevel::Common);
    Frames(1);
  }
  bool Shown(const std::string& path) {
    keel::GameObject* w = Widget(path);
    // A path that finds no widget reads as hidden, the same as an inactive one.
    return w && w->ActiveInHierarchy();
  }
  // The sprite a widget's image is drawn with, as the renderer gets it.
  std::string DrawnSprite(const std::string& path) {
    keel::GameObject* w = Widget(path);
    // An image without a sprite gives an empty name, while a widget that isn't drawn gives a text
    // with its path, so a failed comparison tells which of the two happened.
    for (const keel::UIDrawItem& item : UI().DrawList())
      if (item.object == w && item.image) return item.sprite ? item.sprite->name : "";
    return "<not drawn " + path + ">";
  }
};

TEST_F(DisplaySettings, TextSizeIsChosenTickedAndKeptAcrossRuns) {
  OpenSettings();
  EXPECT_FLOAT_EQ(UI().TextScale(), 1);
  EXPECT_TRUE(Shown("UISetting/Bg/TextSize/btnText100/Chosen"));
  EXPECT_FALSE(Shown("UISetting/Bg/TextSize/btnText150/Chosen"));
  ASSERT_TRUE(Click("UISetting/Bg/TextSize/btnText150"));
  EXPECT_FLOAT_EQ(UI().TextScale(), 1.5f) << "every text grows at once";
  EXPECT_TRUE(Shown("UISetting/Bg/TextSize/btnText150/Chosen"));
  EXPECT_FALSE(Shown("UISetting/Bg/TextSize/btnText100/Chosen")) << "one choice at a time";
  Relaunch();
  EXPECT_EQ(PlayerSettings::TextSize(), 150);
  // Checked before the settings panel is opened again, so the panel cannot be what applied the
  // size.
  EXPECT_FLOAT_EQ(UI().TextScale(), 1.5f) << "the size is applied at start-up";
  OpenSettings();
  EXPECT_TRUE(Shown("UISetting/Bg/TextSize/btnText150/Chosen"));
}

TEST_F(DisplaySettings, ADamagedTextSizeReadsAsTheLayoutsOwnSize) {
  // Written straight under the save key, past the check in SetTextSize; it is read at the next
  // start.
  GameEntry::GameData()->SetInt("TextSize", 400);
  keel::Log::Clear();
  Relaunch();
  EXPECT_FLOAT_EQ(UI().TextScale(), 1);
  EXPECT_TRUE(keel::Log::Contains(keel::LogLevel::Warning, "文字大小存档无效:400,按100%显示"));
  // 90 is not an offered size, so the call leaves even the damaged 400 in place.
  PlayerSettings::SetTextSize(90);
  EXPECT_EQ(GameEntry::GameData()->GetInt("TextSize"), 400) << "no choice, nothing written";
}

TEST_F(DisplaySettings, ColourSafeStatesDrawBlueAndOrangeTwinsAndAreKept) {
  OpenSettings();
  EXPECT_EQ(DrawnSprite("UISetting/Bg/Music/btnMusicOn"), "Img_btn_green");
  EXPECT_TRUE(Shown("UISetting/Bg/ColorSafe/btnColorSafeOff"));
  // The visible button names the present state, so clicking "Off" switches the setting on and "On"
  // switches it off.
  ASSERT_TRUE(Click("UISetting/Bg/ColorSafe/btnColorSafeOff"));
  EXPECT_TRUE(Shown("UISetting/Bg/ColorSafe/btnColorSafeOn"));
  // A twin is found by name: the sprite's own name followed by "@safe".
  EXPECT_EQ(DrawnSprite("UISetting/Bg/Music/btnMusicOn"), "Img_btn_green@safe");
  const keel::Sprite* twin = UI().FindSprite("Img_btn_green@safe");
  ASSERT_NE(twin, nullptr);
  EXPECT_NE(twin->color.g, UI().FindSprite("Img_btn_green")->color.g);
  EXPECT_EQ(DrawnSprite("UISetting/Bg/Sound/SoundIcon"), "Img_sound") << "no twin: as it is";
  Relaunch();
  // The main screen draws the twin after a restart without the settings having been opened.
  EXPECT_EQ(DrawnSprite("UImain/Bottom/Button_Task/tip_task"), "Img_red_dot@safe");
  OpenSettings();
  ASSERT_TRUE(Click("UISetting/Bg/ColorSafe/btnColorSafeOn"));
  EXPECT_EQ(DrawnSprite("UISetting/Bg/Music/btnMusicOn"), "Img_btn_green");
}

// Every twin keeps its sprite's shape and glyph: only the colours change, so the state still
// reads the same way.
TEST_F(DisplaySettings, EveryColourSafeTwinHasTheShapeOfItsSprite) {
  const keel::Json* atlas = Engine().GetAssets().Load(keel::AssetKind::Atlas, "UIAtlas");
  ASSERT_NE(atlas, nullptr);
  int twins = 0;
  for (const auto& [name, recipe] : (*atlas)["sprites"].items()) {
    // Splits at the sign: "Img_btn_green@safe" gives the sprite "Img_btn_green" and the theme
    // "safe". Names without it are ordinary sprites and are passed over.
    std::size_t at = name.find('@');
    if (at == std::string::npos) continue;
    ++twins;
    EXPECT_EQ(name.substr(at + 1), PlayerSettings::kColorSafeTheme) << name;
    const keel::Sprite* own = UI().FindSprite(name.substr(0, at));
    const keel::Sprite* twin = UI().FindSprite(name);
    ASSERT_NE(own, nullptr) << name << " is a twin of no sprite";
    EXPECT_EQ(twin->shape, own->shape) << name;
    EXPECT_EQ(twin->glyph, own->glyph) << name;
    EXPECT_EQ(twin->layers.size(), own->layers.size()) << name;
  }
  // Keeps the test from passing on an atlas in which the loop found no twins, or too few.
  EXPECT_GE(twins, 8);
}

TEST_F(DisplaySettings, ReducedMotionShowsPanelsInPlaceAndCutsTheCamera) {
  OpenSettings();
  ASSERT_TRUE(Click("UISetting/Bg/ReducedMotion/btnReducedMotionOff"));
  EXPECT_TRUE(PlayerSettings::ReducedMotion());
  ASSERT_TRUE(Click("UISetting/Bg/btnClose"));
  // Much shorter than the half second the other tests allow for a closing animation.
  Run(0.15);
  EXPECT_EQ(Panel("UISetting"), nullptr) << "the panel fades out in a moment";
  ASSERT_TRUE(Click("UImain/Button_Setting"));
  // Two frames after the click a pop-in would still be growing, so a scale of 1 here means that
  // none was started.
  Frames(2);
  keel::GameObject* body = Widget("UISetting/Bg");
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().x, 1) << "no pop-in";

  CameraManager* camera = GameEntry::Camera();
  keel::Vec3 to = camera->GetTransform().Position() + keel::Vec3{40, 0, 40};
  bool reached = false;
  // The same move as in WithoutReducedMotionTheCameraGlides, where two frames are not enough to
  // arrive.
  camera->Move2Pos(to, 15, [&] { reached = true; });
  Frames(2);
  EXPECT_TRUE(reached) << "the camera cuts to its place";
  EXPECT_FLOAT_EQ(camera->GetCamera()->orthographicSize, 15);

  int arrived = 0;
  GameEntry::Util()->DoRewardAnim(
      "TX_AddMoney", Widget("UImain/Top/GoldBar"), [&] { ++arrived; }, true, 20);
  Frames(1);
  keel::GameObject* wallet = Widget("UImain/Top");
  int flying = 0;
  // The effect is counted both directly under the interface's root and under the wallet, so it is
  // noticed in either place.
  for (std::size_t i = 0; i < UI().Root()->ChildCount(); ++i)
    if (UI().Root()->GetChild(i)->Name() == "TX_AddMoney") ++flying;
  for (std::size_t i = 0; i < wallet->ChildCount(); ++i)
    if (wallet->GetChild(i)->Name() == "TX_AddMoney") ++flying;
  EXPECT_EQ(flying, 0) << "no coins fly";
  Run(0.2);
  // Exactly one call: leaving out the flight must neither lose the callback nor repeat it for each
  // coin.
  EXPECT_EQ(arrived, 1) << "the reward still arrives";
}

// The counterpart to the reduced-motion test: with the default setting the move takes time, which
// shows that the quick arrival there comes from the setting.
TEST_F(DisplaySettings, WithoutReducedMotionTheCameraGlides) {
  CameraManager* camera = GameEntry::Camera();
  keel::Vec3 to = camera->GetTransform().Position() + keel::Vec3{40, 0, 40};
  bool reached = false;
  camera->Move2Pos(to, 15, [&] { reached = true; });
  Frames(2);
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace Oxbeam
