// A scene object: name, active state, transform, ordered children and components.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace keel {

// Forms the scene tree: an object owns its children and components through unique pointers and
// points back to its parent and scene without owning them. Lookups go by C++ type and pass over
// components marked destroyed, and the recursive ones visit an object before its children. An
// object marked destroyed can still be in memory, so the destroyed flag and the alive token answer
// different questions.
class Component;
class Scene;

class GameObject {
 public:
  GameObject(Scene* scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  // Stays true while the object lives; references kept elsewhere check it before use.
  std::shared_ptr<const bool> AliveToken() const { return alive_; }

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  GameObject* Parent() const { return parent_; }
  std::size_t ChildCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const;
  // A direct child by name (the first one), or a path of names separated by '/'.
  GameObject* Find(std::string_view path) const;
  void SetParent(GameObject* parent, bool keepWorld = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
  bool IsChildOf(const GameObject* ancestor) const;

  // Builds the component in place and hands it to the overload below, which attaches it; the cast
  // back is sound because the type was just created here.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);
  // The dynamic cast also matches classes derived from T, so asking for a base finds the first
  // fitting component in the order they were added.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // Searches depth first. Unless inactive objects are included, an inactive one ends the search of
  // its whole branch, and a destroyed one counts as inactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (const auto& child : children_)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  // Appends to the list without clearing it, so results from several trees can be gathered in one
  // vector.
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (T* own : GetComponents<T>()) out.push_back(own);
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  std::size_t SiblingCount() const;
  std::unique_ptr<GameObject> Detach();

  Scene* scene_;
  std::string name_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  // Shared so that the flag outlives the object: a holder of the token can still read it after the
  // object is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Defined here because it needs the full GameObject type; it works only once the component has
// been attached to an object.
template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace keel
