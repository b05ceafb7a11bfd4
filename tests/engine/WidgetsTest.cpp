// Widget behaviour through real presses: toggle groups, sliders, text entry, layout groups, and
// the touch camera's pan and zoom limits.
#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/TouchCamera.h"
#include "engine/ui/UISystem.h"

namespace keel {
namespace {

// Drives widgets as a player would, by pointer positions and frames, and checks their state and
// layout afterwards. Box makes a sized widget with an image, and Click finds its present centre on
// the screen and presses there, so the tests need no fixed pixels for most widgets. The camera
// tests set the pointer directly and run a frame after each move, because a pan is the difference
// between the positions of two frames. Their limits are in world units, their drags in pixels.
class Widgets : public testing::EngineFixture {
 protected:
  UISystem& UI() { return engine_->GetUI(); }
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 size, Vec3 at = {}) {
    GameObject* go = GetScene().CreateObject(name, parent ? parent : UI().Root());
    go->AddComponent<RectTransform>()->sizeDelta = size;
    go->AddComponent<Image>();
    go->GetTransform().SetLocalPosition(at);
    return go;
  }
  void Press(Vec2 at, Vec2 releaseAt) {
    engine_->GetInput().SetPointer(at, true);
    Frames(1);
    engine_->GetInput().SetPointer(releaseAt, false);
    Frames(1);
  }
  void Click(GameObject* go) {
    Vec2 c = UI().ScreenRectOf(go).Center();
    Press(c, c);
  }
};

TEST_F(Widgets, ToggleGroupKeepsOneOnUnlessSwitchOffIsAllowed) {
  GameObject* holder = Box("Tabs", nullptr, {600, 100});
  auto* group = holder->AddComponent<ToggleGroup>();
  Toggle* tabs[2];
  int changes = 0;
  for (int i = 0; i < 2; ++i) {
    // The tabs are centred at -150 and 150 and are 200 wide, so they do not overlap and each click
    // meets one of them.
    GameObject* tab = Box("Tab" + std::to_string(i), holder, {200, 100}, {i * 300.0f - 150, 0, 0});
    tabs[i] = tab->AddComponent<Toggle>();
    tabs[i]->SetGroup(group);
    tabs[i]->onValueChanged.AddListener([&](bool) { ++changes; });
  }
  // Sets the starting state without raising the event, so the count below holds only what the
  // click caused.
  tabs[0]->SetIsOnWithoutNotify(true);
  Click(tabs[1]->GetGameObject());
  EXPECT_TRUE(tabs[1]->IsOn());
  EXPECT_FALSE(tabs[0]->IsOn());
  // One change for the tab going on, one for the tab the group turned off.
  EXPECT_EQ(changes, 2);
  Click(tabs[1]->GetGameObject());
  EXPECT_TRUE(tabs[1]->IsOn()) << "the only toggle on stays on";
  group->allowSwitchOff = true;
  // The same click that was refused above now turns the tab off and leaves the group with none on.
  Click(tabs[1]->GetGameObject());
  EXPECT_FALSE(group->AnyOn());
}

// A list's group goes away with its panel while pooled toggles of its rows live on: they must
// not keep it (the sanitizer build sees the freed group otherwise).
TEST_F(Widgets, TogglesOutliveTheirGroup) {
  GameObject* list = Box("List", nullptr, {600, 100});
  auto* group = list->AddComponent<ToggleGroup>();
  // A child of the interface root and not of the list, so it survives when the list is destroyed.
  GameObject* row = Box("Row", nullptr, {200, 100});
  auto* toggle = row->AddComponent<Toggle>();
  toggle->SetGroup(group);
  GetScene().Destroy(list);
  // The frame lets the destruction take effect before the toggle is asked for its group.
  Frames(1);
  EXPECT_EQ(toggle->Group(), nullptr);
  // Switching on, and the later destruction of the row, must both work without reaching for the
  // group that is gone.
  toggle->SetIsOn(true);
  GetScene().Destroy(row);
  Frames(1);
}

TEST_F(Widgets, SliderFollowsThePressAndFillsItsBar) {
  GameObject* go = Box("Volume", nullptr, {400, 40});
  GameObject* fill = Box("Fill", go, {400, 40});
  fill->GetComponent<Image>()->fillMethod = FillMethod::Horizontal;
  auto* slider = go->AddComponent<Slider>();
  // The path names the child made above; the slider's value shows up as that image's fill amount.
  slider->fillPath = "Fill";
  ScreenRect r = UI().ScreenRectOf(go);
  Press({r.xMin + r.Width() * 0.75f, r.Center().y}, {r.xMin + r.Width() * 0.75f, r.Center().y});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-3);
  EXPECT_NEAR(fill->GetComponent<Image>()->FillAmount(), 0.75f, 1e-3);
  slider->interactable = false;
  // A press at the left end would bring the value close to 0, so an unchanged 0.75 shows that it
  // was ignored.
  Press({r.xMin + 1, r.Center().y}, {r.xMin + 1, r.Center().y});
  EXPECT_NEAR(slider->Value(), 0.75f, 1e-3);
}

TEST_F(Widgets, TextEntryTakesTypingOnlyWhileFocused) {
  GameObject* go = Box("Name", nullptr, {400, 60});
  GameObject* label = GetScene().CreateObject("Text", go);
  auto* text = label->AddComponent<Text>();
  auto* field = go->AddComponent<InputField>();
  field->characterLimit = 4;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  // Nothing has been clicked yet, so the typed text is dropped.
  field->Type("ab");
  EXPECT_EQ(field->GetText(), "");
  Click(go);
  EXPECT_TRUE(field->IsFocused());
  // Five characters against a limit of four. The first two take three bytes each in UTF-8, so a
  // limit in bytes would cut the text much earlier.
  field->Type("船坞xyz");
  EXPECT_EQ(field->GetText(), "船坞xy") << "the limit counts characters";
  field->SetText("ab");
  field->Type("c");
  // Takes back only the "c", and the label shows the result.
  field->Backspace();
  EXPECT_EQ(text->GetText(), "ab");
  Press({1, 1}, {1, 1});  // a press elsewhere ends the edit
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ended, "ab");
}

TEST_F(Widgets, LayoutGroupsStackWrapAndFit) {
  GameObject* list = Box("List", nullptr, {300, 100});
  auto* column = list->AddComponent<LayoutGroup>(LayoutKind::Vertical);
  column->spacing = 10;
  column->paddingTop = 5;
  column->fitContent = true;
  for (int i = 0; i < 3; ++i) Box("Row" + std::to_string(i), list, {300, 50});
  LayoutGroup::RebuildLayout(list);
  // The fitted height replaces the 100 given to the box: 5 of padding, 150 of rows and 20 of gaps
  // make 175.
  EXPECT_NEAR(UI().LocalRectOf(list).Height(), 5 + 3 * 50 + 2 * 10, 1e-3);
  float s = UI().ScaleFactor();
  ScreenRect top = UI().ScreenRectOf(list);
  ScreenRect row2 = UI().ScreenRectOf(list->Find("Row2"));
  // Two rows of 50, each with its gap of 10, and the padding put the third row 125 units below the
  // top.
  EXPECT_NEAR(top.yMax - row2.yMax, (5 + 2 * 60) * s, 1e-2);
  list->Find("Row1")->SetActive(false);
  LayoutGroup::RebuildLayout(list);
  // A hidden row gives up its gap as well as its height: 5 + 100 + 10 = 115.
  EXPECT_NEAR(UI().LocalRectOf(list).Height(), 5 + 2 * 50 + 10, 1e-3);

  GameObject* grid = Box("Grid", nullptr, {330, 400});
  auto* g = grid->AddComponent<LayoutGroup>(LayoutKind::Grid);
  g->cellSize = {100, 80};
  g->gridSpacing = {10, 10};
  // The boxes' own size of 1 by 1 gives way to the cell size.
  for (int i = 0; i < 4; ++i) Box("Cell" + std::to_string(i), grid, {1, 1});
  g->Rebuild();
  ScreenRect c0 = UI().ScreenRectOf(grid->Find("Cell0"));
  ScreenRect c3 = UI().ScreenRectOf(grid->Find("Cell3"));
  EXPECT_NEAR(c0.Width(), 100 * s, 1e-2);
  // Three cells and two gaps need 320 of the 330 units; a fourth would need 430.
  EXPECT_NEAR(c3.xMin, c0.xMin, 1e-2) << "three fit in a row; the fourth starts the next";
  EXPECT_NEAR(c0.yMin - c3.yMin, 90 * s, 1e-2);
}

TEST_F(Widgets, TouchCameraPansAndZoomsWithinItsLimitsAndOnlyWhenOn) {
  GameObject* go = GetScene().CreateObject("Main Camera");
  go->GetTransform().SetPosition({0, 75, 0});
  // Turned to look straight down, so that a drag on the screen moves the camera over the ground.
  go->GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto* cam = go->AddComponent<Camera>();
  cam->isMain = true;
  // Half the visible height: the window shows 30 units from top to bottom.
  cam->orthographicSize = 15;
  auto* touch = go->AddComponent<TouchCamera>();
  touch->panMin = {-10, -10};
  touch->panMax = {10, 10};
  Frames(1);
  Input& in = engine_->GetInput();
  // Dragging the ground 96 pixels left (3 world units on a 960-pixel window showing 30).
  in.SetPointer({300, 480}, true);
  Frames(1);
  in.SetPointer({204, 480}, true);
  Frames(1);
  EXPECT_NEAR(go->GetTransform().Position().x, 3, 1e-3);
  // 3204 pixels further left would be about 100 units, far past the bound of 10.
  in.SetPointer({-3000, 480}, true);
  Frames(1);
  EXPECT_NEAR(go->GetTransform().Position().x, 10, 1e-3) << "held at the bound";
  in.SetPointer({-3000, 480}, false);
  Frames(1);
  in.AddZoom(100);
  Frames(1);
  // A hundred steps in would go far below this; the size stops at the lower zoom limit.
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
  touch->SetEnabled(false);
  in.AddZoom(-100);
  in.SetPointer({300, 480}, true);
  Frames(1);
  in.SetPointer({600, 480}, true);
  Frames(1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 10);
  // With 20 units over 960 pixels, this drag of 300 would have brought the camera back by 6.25,
  // well within its bounds. Staying at 10 therefore shows that the switched-off camera ignored it.
  EXPECT_NEAR(go->GetTransform().Position().x, 10, 1e-3);
  in.SetPointer({600, 480}, false);
  Frames(1);
  // A drag that starts on the interface does not pan.
  touch->SetEnabled(true);
  GameObject* panel = GetScene().CreateObject("Panel", UI().Root());
  panel->AddComponent<RectTransform>()->sizeDelta = {2000, 2000};
  panel->AddComponent<Image>();
  in.SetPointer({300, 480}, true);
  Frames(1);
  in.SetPointer({400, 480}, true);
  Frames(1);
  // The panel covers the window, so the press belongs to it. Otherwise 100 pixels to the right
  // would have moved the camera about 2 units back from the bound.
  EXPECT_NEAR(go->GetTransform().Position().x, 10, 1e-3);
}

TEST_F(Widgets, TouchCameraLeftOutsideItsLimitsComesBackWithoutAJump) {
  GameObject* go = GetScene().CreateObject("Main Camera");
  go->GetTransform().SetPosition({105.8f, 75, 0});  // a scripted move put it past the bound
  go->GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto* cam = go->AddComponent<Camera>();
  cam->isMain = true;
  cam->orthographicSize = 30;
  auto* touch = go->AddComponent<TouchCamera>();
  touch->panMin = {-10, -10};
  // The camera starts at 105.8, outside this bound of 100, and its size of 30 is outside the zoom
  // limit of 20.
  touch->panMax = {100, 10};
  touch->zoomMin = 10;
  touch->zoomMax = 20;
  Frames(1);
  Input& in = engine_->GetInput();
  // One wheel step from 30 zooms to 29, not to the bound 20; zooming out stays at 30.
  in.AddZoom(1);
  Frames(1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 29);
  in.AddZoom(-1);
  Frames(1);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 29);
  // A drag further out is held where it is; one back towards the bounds moves by its own amount.
  float unitsPerPixel = 2 * 29.0f / 960;
  in.SetPointer({300, 480}, true);
  Frames(1);
  in.SetPointer({200, 480}, true);  // the ground moves left: the camera would go east
  Frames(1);
  EXPECT_NEAR(go->GetTransform().Position().x, 105.8f, 1e-3);
  in.SetPointer({300, 480}, true);
  Frames(1);
  // 100 pixels back are about 6.04 units, which gives 99.76. The held drag before it left no debt
  // to work off first.
  EXPECT_NEAR(go->GetTransform().Position().x, 105.8f - 100 * unitsPerPixel, 1e-3);
  in.SetPointer({300, 480}, false);
  Frames(1);
}

TEST_F(Widgets, TouchCameraLetsAFingerTapWithoutPanning) {
  GameObject* go = GetScene().CreateObject("Main Camera");
  go->GetTransform().SetPosition({0, 75, 0});
  go->GetTransform().SetLocalEulerAngles({90, 0, 0});
  auto* cam = go->AddComponent<Camera>();
  cam->isMain = true;
  auto* touch = go->AddComponent<TouchCamera>();
  touch->dragThreshold = 12;
  Frames(1);
  Input& in = engine_->GetInput();
  in.SetPointer({300, 480}, true, PointerKind::Touch);
  Frames(1);
  // 6 and 4 pixels make a distance of about 7.2, below the threshold of 12.
  in.SetPointer({306, 484}, true, PointerKind::Touch);
  Frames(1);
  EXPECT_NEAR(go->GetTransform().Position().x, 0, 1e-4) << "a finger moving a few pixels taps";
  in.SetPointer({330, 484}, true, PointerKind::Touch);
  Frames(1);
  // Dragging to the right moves the camera left. Only a rough bound is checked, as the test leaves
  // the camera's size at its default.
  EXPECT_LT(go->GetTransform().Position().x, -0.5f) << "past the threshold it pans";
  in.SetPointer({330, 484}, false, PointerKind::Touch);
  Frames(1);
}

}  // namespace
}  // namespace keel
