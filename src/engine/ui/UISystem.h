// The interface: the root with its camera, widget rectangles for any window size, drawing
// order, hit tests and the routing of pointer presses, sprites, and the panel framework.
//
// Interface units: the root is a canvas scaled to the window, at least the reference width and
// the compact height in units (so the reference layout is whole on a portrait window, and on a
// landscape one the interface is drawn larger than the reference height alone would allow: its
// text stays readable); its origin is the window's centre, y up.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Vector.h"
#include "engine/ui/Input.h"
#include "engine/ui/UIFramework.h"

namespace keel {

class Camera;
class Engine;
class GameObject;
class Graphic;
class Image;
class InputField;
class PointerHandler;
class SpriteAtlas;
class Text;
struct Sprite;

struct ScreenRect {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
  Vec2 Size() const { return {Width(), Height()}; }
  Vec2 Center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  bool Contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  ScreenRect Intersect(const ScreenRect& o) const;
};

// One drawn widget, in drawing order: what the renderer needs, already resolved.
struct UIDrawItem {
  GameObject* object = nullptr;
  const Image* image = nullptr;  // one of image and text
  const Text* text = nullptr;
  const Sprite* sprite = nullptr;  // the image's sprite as the sprite theme draws it
  ScreenRect rect;                 // screen pixels, bottom-left origin
  bool clipped = false;            // inside a scrolled list: draw only within clip
  ScreenRect clip;
  float alpha = 1;  // product of the canvas groups above
  float scale = 1;  // interface units to pixels, with the widget's own scale (font sizes)
  bool blocksPointer = true;
  // An image with a cut-out: nothing is drawn inside hole and presses there pass through.
  bool holed = false;
  ScreenRect hole;
  // The panel level's sorting order, or a lifted widget's own (SortingOrder); the list is in
  // increasing order, and in tree order within one.
  int sortingOrder = 0;
};

class UISystem {
 public:
  static constexpr Vec2 kReferenceSize{750, 1334};
  // The least canvas height in units: every pop-up is laid out to fit in it.
  static constexpr float kCompactHeight = 1100;
  // The smallest text the layouts use, in interface units: a text too wide for its widget
  // shrinks no further (times the player's text size).
  static constexpr float kSmallestTextSize = 22;

  explicit UISystem(Engine& engine);
  ~UISystem();

  // The interface root: the scene object with the interface camera (made if the scene has none).
  GameObject* Root();
  Camera* GetUICamera();
  UIFramework& Panels() { return panels_; }
  Input& GetInput() { return input_; }

  // Pixels per interface unit, and the root's size in interface units.
  float ScaleFactor() const;
  Vec2 CanvasSize() const;

  // A widget's rectangle in its own units, relative to its pivot.
  ScreenRect LocalRectOf(GameObject* widget);
  ScreenRect ScreenRectOf(GameObject* widget);
  // Conversions between screen pixels, the root's plane and a widget's own units.
  Vec2 ScreenToRootPoint(Vec2 screen) const;
  Vec2 RootToScreenPoint(Vec2 root) const;
  Vec2 ScreenToLocalPoint(GameObject* widget, Vec2 screen);
  Vec2 LocalToScreenPoint(GameObject* widget, Vec2 local);
  // Where a widget's pivot lies in its parent's own units.
  Vec2 ParentLocalPointOf(GameObject* widget);
  // Moves a widget under another parent, keeping its place on the screen.
  void SetParentKeepScreen(GameObject* widget, GameObject* parent);

  // Every visible widget under the root in drawing order.
  std::vector<UIDrawItem> DrawList();
  // The topmost drawn element that takes presses at a screen point (null: the scene gets it).
  GameObject* RaycastTop(Vec2 screen);
  // The widget a press at the point would go to, and whether it would act on it.
  PointerHandler* HandlerAt(Vec2 screen, GameObject** handlerObject = nullptr);

  // Runs once per frame after the front-end set the pointer: presses, drags, releases, clicks.
  void ProcessPointer();
  // True when the current (or last) press landed on an interface element.
  bool IsPointerOverUI() const { return pressOverUI_; }

  // A sprite of any atlas asset (looked up by name, first atlas in name order wins); null if none.
  const Sprite* FindSprite(const std::string& name);

  // The player's text size: every interface text is drawn this many times its layout size.
  void SetTextScale(float scale);
  float TextScale() const { return textScale_; }
  // A look the player chose (colour-blind-safe states): an image whose sprite has a twin named
  // "<sprite>@<theme>" in the atlases is drawn with the twin. Empty: every sprite as it is.
  void SetSpriteTheme(const std::string& theme);
  const std::string& SpriteTheme() const { return spriteTheme_; }
  // The sprite drawn for an image's sprite under the theme (the sprite itself when no twin).
  const Sprite* Themed(const Sprite* sprite);

  InputField* FocusedField() const;
  void SetFocusedField(InputField* field);

  // The scene is going away.
  void Reset();

 private:
  struct Frame {
    Vec2 offset;       // root point of the widget's pivot
    Vec2 scale{1, 1};  // root units per own unit
    ScreenRect local;  // own rectangle around the pivot
  };
  Frame FrameOf(GameObject* widget);
  void Collect(GameObject* object, float alpha, bool blocks, bool clipped, const ScreenRect& clip,
               int sortingOrder, std::vector<UIDrawItem>& out);
  PointerHandler* HandlerFor(GameObject* hit, GameObject** handlerObject);
  void LoadAtlases();

  Engine& engine_;
  Input input_;
  UIFramework panels_;
  GameObject* root_ = nullptr;
  std::shared_ptr<const bool> rootAlive_;
  bool pressOverUI_ = false;
  PointerHandler* pressed_ = nullptr;
  std::shared_ptr<const bool> pressedAlive_;
  PointerHandler* dragged_ = nullptr;
  std::shared_ptr<const bool> draggedAlive_;
  bool exited_ = false;
  Vec2 pressPosition_;
  InputField* focused_ = nullptr;
  std::shared_ptr<const bool> focusedAlive_;
  bool atlasesLoaded_ = false;
  std::vector<std::unique_ptr<SpriteAtlas>> atlases_;
  float textScale_ = 1;
  std::string spriteTheme_;
  std::map<const Sprite*, const Sprite*> themed_;
};

}  // namespace keel
