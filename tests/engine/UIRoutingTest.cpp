// Widget rectangles for any window size, and presses routed to the topmost interactable widget
// through panel levels, hidden panels and canvas groups.
#include <algorithm>
#include <memory>

#include "EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace keel {
namespace {

// Builds widgets by hand, steps frames with a simulated pointer and reads click counters to see
// which button took a press. The routing tests mostly open two panels at different levels, put a
// button in the middle of each and press the same point, so only the routing rules decide between
// them. Sizes are in interface units, and expected pixels are those units times ScaleFactor. The
// RichText tests need no engine and work on Text and its static helpers alone.
class PanelA : public UIPanel {
 public:
  static constexpr const char* Name = "TestPanelA";
};
class PanelB : public UIPanel {
 public:
  static constexpr const char* Name = "TestPanelB";
};

class UIRouting : public testing::EngineFixture {
 protected:
  UISystem& UI() { return engine_->GetUI(); }
  // A button filling the middle of a panel; counts its clicks.
  Button* AddButton(UIPanel* panel, int* clicks) {
    GameObject* go = GetScene().CreateObject("Btn", panel->GetGameObject());
    go->AddComponent<RectTransform>()->sizeDelta = {300, 200};
    go->AddComponent<Image>();
    auto* b = go->AddComponent<Button>();
    // The listener keeps the bare pointer, so the counter must live as long as the button can be
    // pressed.
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }
  // The pointer is down for one frame and up for the next, so each change is seen by a frame of
  // its own. Two different points make a press that is released elsewhere.
  void Press(Vec2 at, Vec2 releaseAt) {
    engine_->GetInput().SetPointer(at, true);
    Frames(1);
    engine_->GetInput().SetPointer(releaseAt, false);
    Frames(1);
  }
  Vec2 Centre() { return {engine_->ScreenSize().x / 2, engine_->ScreenSize().y / 2}; }
};

TEST_F(UIRouting, RectanglesFollowAnchorsOnAnyWindowSize) {
  GameObject* corner = GetScene().CreateObject("Corner", UI().Root());
  auto* rt = corner->AddComponent<RectTransform>();
  // With anchors and pivot all in the top right corner, the local position is the offset from the
  // parent's corner to the widget's own.
  rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
  rt->sizeDelta = {100, 50};
  corner->GetTransform().SetLocalPosition({-10, -20, 0});
  GameObject* stretch = GetScene().CreateObject("Stretch", UI().Root());
  auto* st = stretch->AddComponent<RectTransform>();
  st->anchorMin = {0, 0};
  st->anchorMax = {1, 1};
  // With stretched anchors the size is added to the parent's: -40 takes 20 units off each side.
  st->sizeDelta = {-40, -40};
  for (Vec2 window : {Vec2{540, 960}, Vec2{1080, 1920}, Vec2{1280, 720}}) {
    engine_->SetScreenSize(window);
    // Read again for each window, since the factor depends on the window size. No frame runs
    // between resizing and measuring.
    float s = UI().ScaleFactor();
    ScreenRect r = UI().ScreenRectOf(corner);
    EXPECT_NEAR(r.xMax, window.x - 10 * s, 1e-2) << window.x;
    EXPECT_NEAR(r.yMax, window.y - 20 * s, 1e-2) << window.x;
    EXPECT_NEAR(r.Width(), 100 * s, 1e-2);
    ScreenRect full = UI().ScreenRectOf(stretch);
    EXPECT_NEAR(full.xMin, 20 * s, 1e-2);
    EXPECT_NEAR(full.yMax, window.y - 20 * s, 1e-2);
    // Screen to a widget's own units and back.
    Vec2 local = UI().ScreenToLocalPoint(corner, {window.x - 30 * s, window.y - 40 * s});
    // The point is 30 units from the window's right edge and the widget's pivot 10, which leaves
    // -20; vertically 40 and 20 leave -20 as well.
    EXPECT_NEAR(local.x, -20, 1e-2);
    EXPECT_NEAR(local.y, -20, 1e-2);
    Vec2 back = UI().LocalToScreenPoint(corner, local);
    EXPECT_NEAR(back.x, window.x - 30 * s, 1e-2);
  }
}

TEST_F(UIRouting, HigherLevelWinsWhateverTheOpeningOrder) {
  int lower = 0, upper = 0;
  // The higher level is opened first, so a rule of "last opened wins" would give the press to the
  // wrong button.
  auto* b = UI().Panels().Open<PanelB>(UILevel::PopUI);
  auto* a = UI().Panels().Open<PanelA>(UILevel::Common);
  AddButton(a, &lower);
  AddButton(b, &upper);
  Press(Centre(), Centre());
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
  EXPECT_TRUE(UI().IsPointerOverUI());

  UI().Panels().Hide(b);
  Press(Centre(), Centre());
  EXPECT_EQ(lower, 1) << "a hidden panel takes no presses";

  UI().Panels().Show(b);
  Press(Centre(), {1, 1});
  EXPECT_EQ(upper, 1) << "released elsewhere: no click";

  UI().Panels().Close(b);
  // The panel is expected gone only after a frame has run.
  Frames(1);
  EXPECT_EQ(UI().Panels().Get<PanelB>(), nullptr);
  Press(Centre(), Centre());
  EXPECT_EQ(lower, 2);

  // This corner lies outside the 300 by 200 button, and the open panel alone does not count as
  // interface under the pointer.
  Press({2, 2}, {2, 2});
  EXPECT_FALSE(UI().IsPointerOverUI()) << "a press on nothing goes to the scene";
}

TEST_F(UIRouting, CanvasGroupsSwallowOrPassPresses) {
  int lower = 0, upper = 0;
  auto* a = UI().Panels().Open<PanelA>(UILevel::Common);
  auto* b = UI().Panels().Open<PanelB>(UILevel::PopUI);
  AddButton(a, &lower);
  AddButton(b, &upper);
  // The group sits on the panel's object and governs the button below it in the hierarchy.
  auto* group = b->GetGameObject()->AddComponent<CanvasGroup>();

  group->interactable = false;
  Press(Centre(), Centre());
  EXPECT_EQ(upper, 0);
  EXPECT_EQ(lower, 0) << "a non-interactable group still covers what lies below";
  EXPECT_TRUE(UI().IsPointerOverUI());

  // interactable is still false here, so the upper button stays silent while the press goes on to
  // the lower one.
  group->blocksRaycasts = false;
  Press(Centre(), Centre());
  EXPECT_EQ(lower, 1) << "a group that does not block lets presses through";
  EXPECT_EQ(upper, 0);
}

TEST_F(UIRouting, ScrolledListClipsItsContent) {
  int clicks = 0;
  auto* a = UI().Panels().Open<PanelA>(UILevel::PopUI);
  GameObject* list = GetScene().CreateObject("List", a->GetGameObject());
  list->AddComponent<RectTransform>()->sizeDelta = {300, 300};
  auto* scroll = list->AddComponent<ScrollRect>();
  GameObject* content = GetScene().CreateObject("Content", list);
  auto* crt = content->AddComponent<RectTransform>();
  crt->anchorMin = {0, 1};
  crt->anchorMax = {1, 1};
  crt->pivot = {0.5f, 1};
  // The content hangs from the top of the list, 900 high in a 300 high viewport, which leaves 600
  // units to scroll.
  crt->sizeDelta = {0, 900};
  GameObject* row = GetScene().CreateObject("Row", content);
  auto* rrt = row->AddComponent<RectTransform>();
  rrt->anchorMin = rrt->anchorMax = {0.5f, 1};
  rrt->sizeDelta = {200, 100};
  row->GetTransform().SetLocalPosition({0, -800, 0});  // far below the visible part
  row->AddComponent<Image>();
  row->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // The rectangle is given even though the row is out of sight, so the press lands exactly where
  // the row would be without clipping.
  Vec2 rowCentre = UI().ScreenRectOf(row).Center();
  Press(rowCentre, rowCentre);
  EXPECT_EQ(clicks, 0) << "a row outside the viewport is not pressed";
  // 1 is the top of the list and 0 the bottom. The content moves up by 900 - 300 = 600, which
  // brings the row from 800 to 200 below the viewport's top.
  scroll->SetVerticalNormalizedPosition(0);
  EXPECT_NEAR(content->GetTransform().LocalPosition().y, 600, 1e-3);
  // Measured again because scrolling moved the row on the screen.
  rowCentre = UI().ScreenRectOf(row).Center();
  Press(rowCentre, rowCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UIRouting, PressesPassOnlyThroughAMasksCutOut) {
  int below = 0;
  auto* a = UI().Panels().Open<PanelA>(UILevel::Common);
  AddButton(a, &below);
  auto* b = UI().Panels().Open<PanelB>(UILevel::CanvasPanel);
  GameObject* mask = GetScene().CreateObject("Mask", b->GetGameObject());
  auto* mrt = mask->AddComponent<RectTransform>();
  // Stretched anchors and a zero size make the mask cover its whole panel.
  mrt->anchorMin = {0, 0};
  mrt->anchorMax = {1, 1};
  mrt->sizeDelta = {0, 0};
  auto* image = mask->AddComponent<Image>();
  GameObject* hole = GetScene().CreateObject("Hole", b->GetGameObject());
  hole->AddComponent<RectTransform>()->sizeDelta = {100, 100};  // inside the button below
  image->SetCutOut(hole);
  float s = UI().ScaleFactor();

  Press(Centre(), Centre());
  EXPECT_EQ(below, 1) << "the hole lets the press through";
  // 80 units from the centre is beyond the hole's half width of 50 but within the button's 150, so
  // only the mask can stop this press.
  Vec2 besideHole{Centre().x + 80 * s, Centre().y};  // on the button, outside the hole
  Press(besideHole, besideHole);
  EXPECT_EQ(below, 1) << "the mask swallows presses around the hole";

  // Kept in a local, since the iterator found below points into it.
  std::vector<UIDrawItem> items = UI().DrawList();
  auto drawn = std::find_if(items.begin(), items.end(),
                            [&](const UIDrawItem& i) { return i.object == mask; });
  ASSERT_NE(drawn, items.end());
  EXPECT_TRUE(drawn->holed);
  EXPECT_NEAR(drawn->hole.Width(), 100 * s, 1e-2);

  // Without its hole the mask is whole again, so even the centre is covered.
  hole->SetActive(false);
  Press(Centre(), Centre());
  EXPECT_EQ(below, 1) << "a hidden hole widget cuts nothing out";
}

TEST_F(UIRouting, LiftedWidgetDrawsAndTakesPressesAboveHigherLevels) {
  int lifted = 0, cover = 0;
  auto* low = UI().Panels().Open<PanelA>(UILevel::PopUI);
  Button* target = AddButton(low, &lifted);
  auto* high = UI().Panels().Open<PanelB>(UILevel::CanvasPanel);
  AddButton(high, &cover);
  // First without the lift, to show that the higher level takes the press by default.
  Press(Centre(), Centre());
  EXPECT_EQ(cover, 1);

  target->GetGameObject()->AddComponent<SortingOrder>()->sortingOrder = 550;
  Press(Centre(), Centre());
  EXPECT_EQ(lifted, 1) << "550 sorts above the guide level's 500";
  EXPECT_EQ(cover, 1);
  std::vector<UIDrawItem> items = UI().DrawList();
  ASSERT_FALSE(items.empty());
  // The list runs from back to front: its last item is drawn on top.
  EXPECT_EQ(items.back().object, target->GetGameObject());

  target->GetGameObject()->GetComponent<SortingOrder>()->SetEnabled(false);
  Press(Centre(), Centre());
  EXPECT_EQ(cover, 2) << "back in its own panel's place";
}

TEST(RichText, ColourTagsBecomeRuns) {
  Text t;
  t.color = {1, 1, 1, 1};
  t.SetText("gain <color=red>12</color> and <color=#00FF00>3</color></color>");
  auto runs = t.Runs();
  // The runs are "gain ", "12", " and ", "3" and the stray "</color>".
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].text, "12");
  EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[3].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(t.PlainText(), "gain 12 and 3</color>") << "an unmatched closing tag stays";
}

TEST(RichText, TypingRevealsCharactersWithTagsWhole) {
  const std::string rich = "先<color=red>木材</color>区";
  // Counts characters, not bytes, and leaves the tags out: 先, 木, 材 and 区.
  EXPECT_EQ(Text::VisibleLength(rich), 4u);
  struct Case {
    std::size_t count;
    const char* prefix;
  };
  // A tag comes along as soon as the character before it is shown: a count of 1 already brings the
  // opening tag, and 3 the closing one. A count past the end, such as 9, gives the whole text.
  for (const Case& c :
       {Case{0, ""}, Case{1, "先<color=red>"}, Case{2, "先<color=red>木"},
        Case{3, "先<color=red>木材</color>"}, Case{4, "先<color=red>木材</color>区"},
        Case{9, "先<color=red>木材</color>区"}})
    EXPECT_EQ(Text::VisiblePrefix(rich, c.count), c.prefix) << c.count;
  EXPECT_EQ(Text::VisiblePrefix("a</color>b", 1), "a") << "an unmatched closing tag is text";
}

}  // namespace
}  // namespace keel
