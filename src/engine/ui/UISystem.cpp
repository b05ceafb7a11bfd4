// Widget geometry, drawing order, hit tests and pointer routing.
//
// Index: geometry (FrameOf and the conversions) - drawing list - hit tests - pointer routing -
// sprites.
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace keel {

// Turns the widget tree under the interface root into screen rectangles and uses the same
// rectangles for drawing and for presses. FrameOf works down from the root to a widget's offset,
// scale and own rectangle, and the conversions and the drawing list build on it. DrawList flattens
// and sorts the tree, RaycastTop reads that list backwards so that what is drawn last is hit
// first, and ProcessPointer, run once per frame, passes the press to a handler at or above the
// hit. Remembered widgets are raw pointers with alive tokens beside them, so the token has to be
// checked before the pointer is used.
ScreenRect ScreenRect::Intersect(const ScreenRect& o) const {
  ScreenRect r{std::max(xMin, o.xMin), std::max(yMin, o.yMin), std::min(xMax, o.xMax),
               std::min(yMax, o.yMax)};
  // Without an overlap the result is flattened, not inverted: 0..10 with 20..30 gives xMin 20 and
  // xMax 10, and xMax is raised to 20, so the width is 0 and not -10.
  if (r.xMax < r.xMin) r.xMax = r.xMin;
  if (r.yMax < r.yMin) r.yMax = r.yMin;
  return r;
}

UISystem::UISystem(Engine& engine) : engine_(engine), panels_(*this) {}
UISystem::~UISystem() = default;

// Drops the pointers into the scene but keeps atlases, text scale and theme. The tokens of the
// pressed, dragged and focused widgets can stay, since a null pointer already stops their use.
void UISystem::Reset() {
  panels_.Forget();
  root_ = nullptr;
  rootAlive_.reset();
  pressed_ = dragged_ = nullptr;
  focused_ = nullptr;
}

GameObject* UISystem::Root() {
  // The token is tested before the object is touched, because root_ may point at freed memory once
  // the scene has dropped it.
  if (root_ && rootAlive_ && *rootAlive_ && !root_->IsDestroyed()) return root_;
  root_ = nullptr;
  Scene& scene = engine_.GetScene();
  for (Camera* c : scene.FindComponents<Camera>(true))
    if (c->isUICamera) {
      root_ = c->GetGameObject();
      // The token is the camera component's, not the object's: if the camera goes, the cached root
      // is given up and looked for again.
      rootAlive_ = c->AliveToken();
      return root_;
    }
  root_ = scene.CreateObject("UIRoot");
  auto* camera = root_->AddComponent<Camera>();
  camera->isUICamera = true;
  rootAlive_ = camera->AliveToken();
  return root_;
}

Camera* UISystem::GetUICamera() {
  for (Camera* c : Root()->GetComponents<Camera>())
    if (c->isUICamera) return c;
  return nullptr;
}

// ---- geometry -------------------------------------------------------------------------------

float UISystem::ScaleFactor() const {
  // The smaller ratio wins, so both minimum sizes fit. A 750 x 1334 window gives min(1, 1.21) = 1;
  // a 1920 x 1080 one gives min(2.56, 0.98) = 0.98, a canvas about 1956 x 1100 units.
  Vec2 screen = engine_.ScreenSize();
  float s = std::min(screen.x / kReferenceSize.x, screen.y / kCompactHeight);
  // A window of no size would give 0, and CanvasSize and ScreenToRootPoint divide by this value.
  return s > 0 ? s : 1;
}

Vec2 UISystem::CanvasSize() const {
  Vec2 screen = engine_.ScreenSize();
  float s = ScaleFactor();
  return {screen.x / s, screen.y / s};
}

namespace {
// The first graphic with a size in either direction decides; without one the widget is a point.
Vec2 GraphicSize(GameObject* o) {
  for (const Graphic* g : o->GetComponents<Graphic>())
    if (g->size.x != 0 || g->size.y != 0) return g->size;
  return {0, 0};
}
}  // namespace

// Recomputed from the root on each call with nothing cached, so a moved or resized widget is right
// at once, at a cost that grows with its depth. Only position and scale enter the result; rotation
// is ignored.
UISystem::Frame UISystem::FrameOf(GameObject* widget) {
  GameObject* root = Root();
  // This ends the recursion: the root (or null) is the whole canvas centred on 0, with offset 0
  // and scale 1.
  if (!widget || widget == root || !widget->IsChildOf(root)) {
    Vec2 c = CanvasSize();
    Frame f;
    if (widget && widget != root) {
      // A widget outside the interface (a marker in the scene): its own size around its pivot.
      Vec2 s = GraphicSize(widget);
      f.local = {-s.x / 2, -s.y / 2, s.x / 2, s.y / 2};
    } else {
      f.local = {-c.x / 2, -c.y / 2, c.x / 2, c.y / 2};
    }
    return f;
  }
  Frame parent = FrameOf(widget->Parent());
  const ScreenRect& pr = parent.local;
  // A widget without a RectTransform is centred in its parent and takes its graphic's size.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, delta = GraphicSize(widget);
  if (const auto* rt = widget->GetComponent<RectTransform>()) {
    anchorMin = rt->anchorMin;
    anchorMax = rt->anchorMax;
    pivot = rt->pivot;
    delta = rt->sizeDelta;
  }
  // Anchors are fractions of the parent's rectangle, measured from its lower left corner.
  Vec2 aMin{pr.xMin + pr.Width() * anchorMin.x, pr.yMin + pr.Height() * anchorMin.y};
  Vec2 aMax{pr.xMin + pr.Width() * anchorMax.x, pr.yMin + pr.Height() * anchorMax.y};
  // With equal anchors the size is simply delta; with separate ones delta is added to the stretch.
  // In a parent 750 wide, anchors 0 and 1 with a delta of -40 give 375 + 375 - 40 = 710.
  Vec2 size{aMax.x - aMin.x + delta.x, aMax.y - aMin.y + delta.y};
  Vec3 lp = widget->GetTransform().LocalPosition();
  // The local position is counted from the pivot's place between the anchors, not from the
  // parent's pivot.
  Vec2 pivotPos{aMin.x + (aMax.x - aMin.x) * pivot.x + lp.x,
                aMin.y + (aMax.y - aMin.y) * pivot.y + lp.y};
  Vec3 ls = widget->GetTransform().LocalScale();
  Frame f;
  // The pivot's place is in the parent's units, so only the parent's scale applies to it; the
  // widget's own scale acts on its rectangle and its children.
  f.offset = {parent.offset.x + parent.scale.x * pivotPos.x,
              parent.offset.y + parent.scale.y * pivotPos.y};
  f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
  // The pivot is the zero point: a width of 200 with pivot 0.25 runs from -50 to 150.
  f.local = {-size.x * pivot.x, -size.y * pivot.y, size.x * (1 - pivot.x), size.y * (1 - pivot.y)};
  return f;
}

ScreenRect UISystem::LocalRectOf(GameObject* widget) {
  return FrameOf(widget).local;
}

ScreenRect UISystem::ScreenRectOf(GameObject* widget) {
  Frame f = FrameOf(widget);
  Vec2 a = RootToScreenPoint(
      {f.offset.x + f.scale.x * f.local.xMin, f.offset.y + f.scale.y * f.local.yMin});
  Vec2 b = RootToScreenPoint(
      {f.offset.x + f.scale.x * f.local.xMax, f.offset.y + f.scale.y * f.local.yMax});
  // A negative scale swaps the corners; ordering them again keeps Contains working for mirrored
  // widgets.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The inverse of RootToScreenPoint. In a 750 x 1334 window the pixel (0, 0) becomes (-375, -667).
Vec2 UISystem::ScreenToRootPoint(Vec2 screen) const {
  Vec2 size = engine_.ScreenSize();
  float s = ScaleFactor();
  return {(screen.x - size.x / 2) / s, (screen.y - size.y / 2) / s};
}

Vec2 UISystem::RootToScreenPoint(Vec2 root) const {
  Vec2 size = engine_.ScreenSize();
  float s = ScaleFactor();
  return {size.x / 2 + root.x * s, size.y / 2 + root.y * s};
}

Vec2 UISystem::ScreenToLocalPoint(GameObject* widget, Vec2 screen) {
  Frame f = FrameOf(widget);
  Vec2 r = ScreenToRootPoint(screen);
  // An axis scaled to 0 can't be inverted; it yields 0, the widget's pivot, instead of infinity.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {div(r.x - f.offset.x, f.scale.x), div(r.y - f.offset.y, f.scale.y)};
}

Vec2 UISystem::LocalToScreenPoint(GameObject* widget, Vec2 local) {
  Frame f = FrameOf(widget);
  return RootToScreenPoint({f.offset.x + f.scale.x * local.x, f.offset.y + f.scale.y * local.y});
}

// The widget's pivot is its own (0, 0). Going through the screen and back includes its anchors,
// which the local position alone leaves out.
Vec2 UISystem::ParentLocalPointOf(GameObject* widget) {
  if (!widget || !widget->Parent()) return {};
  return ScreenToLocalPoint(widget->Parent(), LocalToScreenPoint(widget, {0, 0}));
}

void UISystem::SetParentKeepScreen(GameObject* widget, GameObject* parent) {
  if (!widget || !parent) return;
  // Has to be read before SetParent, while the old parent still determines the place.
  Vec2 screen = LocalToScreenPoint(widget, {0, 0});
  widget->SetParent(parent, false);
  Vec2 want = ScreenToLocalPoint(parent, screen);
  // The anchors now refer to the new parent, so the local position is corrected by the difference
  // and not replaced: with want 120, now 50 and a position of 10 it becomes 80. Only the pivot
  // keeps its place; a differently scaled parent still changes the drawn size.
  Vec2 now = ParentLocalPointOf(widget);
  Vec3 lp = widget->GetTransform().LocalPosition();
  widget->GetTransform().SetLocalPosition({lp.x + want.x - now.x, lp.y + want.y - now.y, lp.z});
}

// ---- drawing list ---------------------------------------------------------------------------

void UISystem::Collect(GameObject* object, float alpha, bool blocks, bool clipped,
                       const ScreenRect& clip, int sortingOrder, std::vector<UIDrawItem>& out) {
  // Stops the whole subtree, so children of an inactive widget are neither drawn nor hit.
  if (!object->ActiveSelf() || object->IsDestroyed()) return;
  // Nested groups multiply (0.5 within 0.5 draws at 0.25), and once a group stops blocking presses
  // no group below can turn that on again. Both values are copies, so siblings aren't affected.
  for (const CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
    if (!g->Enabled()) continue;
    alpha *= g->alpha;
    blocks = blocks && g->blocksRaycasts;
  }
  // Replaces the inherited order rather than adding to it, and the children inherit the new one.
  if (const auto* order = object->GetComponent<SortingOrder>(); order && order->Enabled())
    sortingOrder = order->sortingOrder;
  ScreenRect rect = ScreenRectOf(object);
  Frame f = FrameOf(object);
  // Each image or text component becomes an item of its own, in component order, so a widget with
  // both appears twice with the same rectangle.
  for (const auto& c : object->Components()) {
    if (c->IsDestroyed() || !c->Enabled()) continue;
    UIDrawItem item;
    item.image = dynamic_cast<const Image*>(c.get());
    item.text = dynamic_cast<const Text*>(c.get());
    if (!item.image && !item.text) continue;
    item.object = object;
    item.rect = rect;
    item.clipped = clipped;
    item.clip = clip;
    item.alpha = alpha;
    item.scale = ScaleFactor() * std::abs(f.scale.y);
    item.blocksPointer = blocks && static_cast<const Graphic*>(c.get())->raycastTarget;
    item.sortingOrder = sortingOrder;
    if (item.image) item.sprite = Themed(item.image->GetSprite());
    // The cut-out counts only while its object is active in the hierarchy; otherwise the image is
    // whole again.
    if (item.image)
      if (GameObject* hole = item.image->CutOut(); hole && hole->ActiveInHierarchy()) {
        item.holed = true;
        item.hole = ScreenRectOf(hole);
      }
    out.push_back(item);
  }
  // The scrolling widget's own graphics keep the outer clip; only its children are cut to its
  // rectangle.
  ScreenRect childClip = clip;
  bool childClipped = clipped;
  if (const auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->Enabled()) {
    // A list inside a list shows only the overlap. The outermost one takes its rectangle as it is,
    // since the unset clip is all zeros and would leave nothing.
    childClip = clipped ? clip.Intersect(rect) : rect;
    childClipped = true;
  }
  // Children follow their parent's items and later siblings follow earlier ones, which puts them
  // on top within one sorting order.
  for (std::size_t i = 0; i < object->ChildCount(); ++i)
    Collect(object->GetChild(i), alpha, blocks, childClipped, childClip, sortingOrder, out);
}

std::vector<UIDrawItem> UISystem::DrawList() {
  std::vector<UIDrawItem> out;
  GameObject* root = Root();
  if (!root->ActiveInHierarchy()) return out;
  // The panel layers carry their level's order; whatever else hangs on the root (the tip)
  // draws above every panel.
  constexpr int kAbovePanels = std::numeric_limits<int>::max();
  for (std::size_t i = 0; i < root->ChildCount(); ++i)
    Collect(root->GetChild(i), 1, true, false, {}, kAbovePanels, out);
  // The sort must be stable: items of equal order keep their tree order, on which both overlap and
  // hits depend.
  std::stable_sort(out.begin(), out.end(), [](const UIDrawItem& a, const UIDrawItem& b) {
    return a.sortingOrder < b.sortingOrder;
  });
  return out;
}

// ---- hit tests ------------------------------------------------------------------------------

GameObject* UISystem::RaycastTop(Vec2 screen) {
  // Tests against a freshly built list, so presses match the current layout. Alpha plays no part:
  // a fully transparent item still takes the press if it blocks.
  std::vector<UIDrawItem> items = DrawList();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->blocksPointer || !it->rect.Contains(screen)) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    // A press in the hole goes on to whatever lies beneath the image.
    if (it->holed && it->hole.Contains(screen)) continue;
    return it->object;
  }
  return nullptr;
}

// Climbs from the hit element to the nearest enabled handler, so a press on a label reaches the
// button around it. AcceptsPointer isn't asked here: a handler that refuses presses still ends the
// search.
PointerHandler* UISystem::HandlerFor(GameObject* hit, GameObject** handlerObject) {
  for (GameObject* o = hit; o; o = o->Parent())
    for (const auto& c : o->Components()) {
      if (c->IsDestroyed() || !c->Enabled()) continue;
      if (auto* h = dynamic_cast<PointerHandler*>(c.get())) {
        if (handlerObject) *handlerObject = o;
        return h;
      }
    }
  return nullptr;
}

PointerHandler* UISystem::HandlerAt(Vec2 screen, GameObject** handlerObject) {
  // HandlerFor writes the object only when it finds a handler, so the caller's value is cleared
  // first.
  if (handlerObject) *handlerObject = nullptr;
  GameObject* hit = RaycastTop(screen);
  return hit ? HandlerFor(hit, handlerObject) : nullptr;
}

// ---- pointer routing ------------------------------------------------------------------------

namespace {
// The handler interface is cast across to its component for the token; a handler that isn't a
// component gets none and so counts as not alive.
std::shared_ptr<const bool> TokenOf(PointerHandler* h) {
  auto* c = dynamic_cast<Component*>(h);
  return c ? c->AliveToken() : nullptr;
}
bool Alive(const std::shared_ptr<const bool>& token) {
  return token && *token;
}
// Searched apart from the press handler, so a drag that starts on a button can move the list
// around it.
PointerHandler* DragHandlerFor(GameObject* hit) {
  for (GameObject* o = hit; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* h = dynamic_cast<PointerHandler*>(c.get());
          h && !c->IsDestroyed() && c->Enabled() && h->WantsDrag())
        return h;
  return nullptr;
}
}  // namespace

void UISystem::ProcessPointer() {
  input_.BeginFrame();
  PointerEvent e{input_.Position(), input_.Delta(), pressPosition_};
  if (input_.GetPointerDown()) {
    // The event was filled with the previous press's position, so both copies are renewed.
    pressPosition_ = e.pressPosition = input_.Position();
    GameObject* hit = RaycastTop(e.position);
    pressOverUI_ = hit != nullptr;
    pressed_ = dragged_ = nullptr;
    exited_ = false;
    PointerHandler* handler = hit ? HandlerFor(hit, nullptr) : nullptr;
    // A press anywhere but on the focused field ends its editing, including a press that hits no
    // widget.
    if (focused_ && Alive(focusedAlive_) && handler != static_cast<PointerHandler*>(focused_))
      focused_->EndEdit();
    // A refusing handler isn't remembered, so it gets no exit, release or click either.
    if (handler && handler->AcceptsPointer()) {
      pressed_ = handler;
      pressedAlive_ = TokenOf(handler);
      handler->OnPointerDown(e);
    }
    if (hit)
      if (PointerHandler* drag = DragHandlerFor(hit)) {
        dragged_ = drag;
        draggedAlive_ = TokenOf(drag);
      }
    return;
  }
  if (input_.GetPointer()) {
    bool moved = e.delta.x != 0 || e.delta.y != 0;
    if (moved && dragged_ && Alive(draggedAlive_)) dragged_->OnDrag(e);
    // Sent once per press, when the pointer first leaves the handler. Coming back sends nothing,
    // and exited_ doesn't prevent a click.
    if (moved && pressed_ && Alive(pressedAlive_) && !exited_ &&
        HandlerAt(e.position) != pressed_) {
      exited_ = true;
      pressed_->OnPointerExit(e);
    }
    return;
  }
  if (input_.GetPointerUp()) {
    PointerHandler* pressed = Alive(pressedAlive_) ? pressed_ : nullptr;
    // Cleared before the callbacks, so code they run finds no press in progress.
    pressed_ = dragged_ = nullptr;
    if (!pressed) return;
    pressed->OnPointerUp(e);
    // A click needs the release over the same handler, and the handler must still accept presses
    // after OnPointerUp.
    if (HandlerAt(e.position) == pressed && pressed->AcceptsPointer()) pressed->OnPointerClick(e);
  }
}

InputField* UISystem::FocusedField() const {
  return focused_ && Alive(focusedAlive_) ? focused_ : nullptr;
}

// The token is stored with the field, so FocusedField returns null once the field is gone. The
// field that had the focus isn't told.
void UISystem::SetFocusedField(InputField* field) {
  focused_ = field;
  focusedAlive_ = field ? field->AliveToken() : nullptr;
}

// ---- sprites --------------------------------------------------------------------------------

void UISystem::LoadAtlases() {
  // Set before the scan, so a missing or empty directory isn't searched again at each lookup.
  atlasesLoaded_ = true;
  // With an error code the iterator of an unreadable directory is simply at its end instead of
  // throwing.
  std::error_code ec;
  std::filesystem::path dir = engine_.GetAssets().PathOf("Atlases");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  // Directory order is unspecified; sorting makes the same atlas win in FindSprite on every system
  // when two hold the same name.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    if (auto atlas = SpriteAtlas::Load(engine_.GetAssets(), name))
      atlases_.push_back(std::move(atlas));
}

const Sprite* UISystem::FindSprite(const std::string& name) {
  if (name.empty()) return nullptr;
  if (!atlasesLoaded_) LoadAtlases();
  for (const auto& atlas : atlases_)
    if (const Sprite* s = atlas->GetSprite(name)) return s;
  return nullptr;
}

// ---- the player's look ----------------------------------------------------------------------

void UISystem::SetTextScale(float scale) {
  // Zero, negative, infinite and NaN scales fall back to 1.
  textScale_ = std::isfinite(scale) && scale > 0 ? scale : 1;
}

void UISystem::SetSpriteTheme(const std::string& theme) {
  if (theme == spriteTheme_) return;
  spriteTheme_ = theme;
  // The cached twins belong to the old theme and would otherwise go on being drawn.
  themed_.clear();
}

const Sprite* UISystem::Themed(const Sprite* sprite) {
  if (!sprite || spriteTheme_.empty()) return sprite;
  auto known = themed_.find(sprite);
  if (known != themed_.end()) return known->second;
  const Sprite* twin = FindSprite(sprite->name + "@" + spriteTheme_);
  // A sprite without a twin is cached as itself, so the search through the atlases isn't repeated
  // for each drawn image.
  return themed_[sprite] = twin ? twin : sprite;
}

}  // namespace keel
