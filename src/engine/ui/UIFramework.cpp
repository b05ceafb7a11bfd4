// Panel bookkeeping: one entry per open panel class; a panel destroyed from outside drops out.
#include "engine/ui/UIFramework.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOrder.h"
#include "engine/ui/UISystem.h"

namespace keel {
namespace {
// Opens, finds and closes panels, with panels_ as the shared list in opening order. Opening runs
// Build, which makes the object under its level's layer, and then Opened, which records the panel
// and runs its first steps. Lookups call Prune first, so entries of destroyed panels are gone
// before their pointers are used. Closing marks the panel, runs its last steps, drops the entry
// and destroys the object.
RectTransform* Stretch(GameObject* object) {
  auto* rt = object->GetComponent<RectTransform>();
  if (!rt) {
    rt = object->AddComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
  }
  return rt;
}
}  // namespace

void UIFramework::Prune() const {
  // The alive token must be tested first: once it is false, the panel pointer may no longer be
  // followed.
  std::erase_if(panels_, [](const Entry& e) { return !*e.alive || e.panel->IsDestroyed(); });
}

UIPanel* UIFramework::Find(std::type_index type) const {
  Prune();
  // The class must match exactly. A panel inside its own OnClose is still listed but counts as
  // closed, so it is not found.
  for (const Entry& e : panels_)
    if (e.type == type && !e.panel->IsClosed()) return e.panel;
  return nullptr;
}

UIPanel* UIFramework::FindByName(const std::string& name) const {
  Prune();
  for (const Entry& e : panels_)
    if (e.panel->PanelName() == name && !e.panel->IsClosed()) return e.panel;
  return nullptr;
}

GameObject* UIFramework::LayerObject(UILevel level) {
  GameObject* root = ui_.Root();
  std::string name = std::string("Layer ") + UILevelName(level);
  if (GameObject* layer = root->Find(name)) return layer;
  GameObject* layer = root->GetScene()->CreateObject(name, root);
  Stretch(layer);
  layer->AddComponent<SortingOrder>()->sortingOrder = UILevelSortingOrder(level);
  // Layers come first under the root, in level order, so everything else on the root (the tip)
  // draws above every panel.
  int index = 0;
  for (std::size_t i = 0; i < root->ChildCount(); ++i) {
    GameObject* child = root->GetChild(i);
    if (child == layer || child->Name().rfind("Layer ", 0) != 0) continue;
    UILevel other = UILevel::Common;
    for (UILevel l : {UILevel::Background, UILevel::Common, UILevel::PopUI, UILevel::CanvasPanel,
                      UILevel::Overlay})
      if (child->Name() == std::string("Layer ") + UILevelName(l)) other = l;
    // The index is the number of existing layers of a lower level: with Background (-2) and PopUI
    // (2) present, a new Common (0) gets 1 and lands between them.
    if (static_cast<int>(other) < static_cast<int>(level)) ++index;
  }
  layer->SetSiblingIndex(index);
  return layer;
}

GameObject* UIFramework::Build(const std::string& name, UILevel level) {
  GameObject* layer = LayerObject(level);
  Scene& scene = *layer->GetScene();
  Assets& assets = scene.GetEngine().GetAssets();
  const std::string file = Assets::RelativePath(AssetKind::Panel, name);
  GameObject* object = nullptr;
  if (!assets.Exists(file)) {
    Log::Error("panel " + name + " has no asset; it opens empty");
    object = scene.CreateObject(name, layer);
  } else if (const Json* asset = assets.Load(AssetKind::Panel, name)) {
    object = scene.Instantiate(*asset, layer, false, file);
    if (!object) return nullptr;  // the builder named the object
  } else {
    return nullptr;  // the loader named the file
  }
  // The object takes the panel's name whatever its asset calls it, while a RectTransform from the
  // asset is left as it is by Stretch.
  object->SetName(name);
  Stretch(object);
  return object;
}

void UIFramework::Opened(UIPanel* panel, const std::string& name, UILevel level,
                         std::type_index type, std::shared_ptr<UIPanelData> data) {
  panel->name_ = name;
  panel->level_ = level;
  // Listed before OnInit, so a Get or Open of the same class from inside that step finds this
  // panel instead of building a second.
  panels_.push_back({panel, type, panel->AliveToken()});
  panel->OnInit(data);
  // OnInit may close the panel, and then it must not be opened.
  if (!panel->IsClosed() && !panel->IsDestroyed()) panel->OnOpen(data);
}

void UIFramework::Close(UIPanel* panel) {
  Prune();
  if (!panel || panel->IsClosed() || panel->IsDestroyed()) return;
  // Set before the steps run, so that a Close called from OnClose or OnRelease returns at once.
  panel->closed_ = true;
  panel->OnClose();
  panel->OnRelease();
  std::erase_if(panels_, [panel](const Entry& e) { return e.panel == panel; });
  panel->GetScene().Destroy(panel->GetGameObject());
}

// A hidden panel stays in the list and counts as open: Open returns it as it is, without showing
// it.
void UIFramework::Hide(UIPanel* panel) {
  if (panel && !panel->IsClosed() && !panel->IsDestroyed()) panel->OnHide();
}

void UIFramework::Show(UIPanel* panel) {
  if (panel && !panel->IsClosed() && !panel->IsDestroyed()) panel->OnShow();
}

void UIFramework::HideAll() {
  for (UIPanel* p : OpenPanels()) Hide(p);
}

void UIFramework::CloseAll() {
  // Walks the copy OpenPanels returns, since Close erases from panels_; a panel opened by one of
  // the closing steps is not part of this pass.
  for (UIPanel* p : OpenPanels()) Close(p);
}

std::vector<UIPanel*> UIFramework::OpenPanels() const {
  Prune();
  std::vector<UIPanel*> out;
  for (const Entry& e : panels_)
    if (!e.panel->IsClosed()) out.push_back(e.panel);
  // The sort must be stable, as panels_ is in opening order and panels of one level have to keep
  // it.
  std::stable_sort(out.begin(), out.end(), [](UIPanel* a, UIPanel* b) {
    return static_cast<int>(a->Level()) < static_cast<int>(b->Level());
  });
  return out;
}

}  // namespace keel
