// Scene-object bookkeeping: activation, parenting and sibling order.
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Scene.h"

namespace keel {

// Keeps an object's name, active state and place in the tree in step with its scene. Renames,
// moves and new components are passed on to the scene, and activation is reported when the
// effective state flips, not merely the object's own flag. A child is owned by its parent's list
// and a root by the scene's, so the sibling methods first choose between the two.
GameObject::GameObject(Scene* scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(this) {}

// Runs before the members are torn down, so token holders already read false while components and
// children are being destroyed.
GameObject::~GameObject() {
  *alive_ = false;
}

void GameObject::SetName(std::string name) {
  if (name == name_) return;
  // Taken out of the index under the old name and put back under the new one; a destroyed object
  // stays out.
  scene_->Unindex(this);
  name_ = std::move(name);
  if (!destroyed_) scene_->Index(this);
}

bool GameObject::ActiveInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_ || destroyed_) return;
  // Compared before and after because an object under an inactive parent stays inactive whatever
  // its own flag says.
  bool was = ActiveInHierarchy();
  activeSelf_ = active;
  bool now = ActiveInHierarchy();
  if (was != now) scene_->ActivationChanged(this, now);
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part && !child->destroyed_) {
        next = child.get();
        break;
      }
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path never leaves the start node, so it gives null rather than the object itself.
  return const_cast<GameObject*>(node == this ? nullptr : node);
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
  // Refusing itself and its own descendants as parent keeps the tree free of cycles, which the
  // upward walks need to end.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // Read before the move, since world values depend on the parent chain.
  Vec3 worldPos = transform_.Position();
  Quaternion worldRot = transform_.Rotation();
  Vec3 worldScale = transform_.LossyScale();
  bool was = ActiveInHierarchy();
  scene_->Reparent(this, parent);
  if (keepWorld) {
    transform_.SetPosition(worldPos);
    transform_.SetRotation(worldRot);
    Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3::One();
    // World scale 2 under a parent scale of 4 gives local 0.5; a zero parent axis keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                              div(worldScale.z, parentScale.z)});
  }
  bool now = ActiveInHierarchy();
  if (was != now) scene_->ActivationChanged(this, now);
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

std::size_t GameObject::SiblingCount() const {
  return parent_ ? parent_->children_.size() : scene_->Roots().size();
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->Roots();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  int from = SiblingIndex();
  if (from < 0) return;
  // The last index is also the end position once the item is out: moving A to 2 in A B C D leaves
  // B C D, then B C A D.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto item = std::move(list[from]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(item));
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // Set before the scene is told, so the component can already reach its object; the component
  // must not be null.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->ComponentAdded(raw);
  return raw;
}

}  // namespace keel
