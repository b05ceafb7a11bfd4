// The scene: the object tree, component life cycles and the per-frame component passes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/TextHash.h"

namespace keel {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine) : engine_(engine) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  Engine& GetEngine() const { return engine_; }

  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  // Builds an object tree from its asset form; a clone gets the "(Clone)" suffix on its name.
  // Every component is created and given its fields before any of them wakes up. A tree that
  // cannot be read (a field of the wrong kind, a number out of range) is not built: one error
  // names the asset (source, its file) and the object, and the result is null.
  GameObject* Instantiate(const Json& tree, GameObject* parent = nullptr, bool clone = true,
                          std::string_view source = {});
  // Adds the root objects of a scene asset; a scene that cannot be read adds nothing (one
  // error names the file and the object) and gives false.
  bool Load(const Json& sceneAsset, std::string_view source = {});

  // Destroyed at the end of the frame (OnDisable and OnDestroy run at once).
  void Destroy(GameObject* object);
  void Destroy(Component* component);

  // An active object by name, or by a path of names from a root ("UIRoot/LoadingUI/jd"). Of
  // several with the name, the first in the tree's order. Names are indexed, so a lookup by
  // name costs the same in a scene of any size.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindIncludingInactive(std::string_view nameOrPath) const;
  template <typename T>
  T* FindComponent(bool includeInactive = false) const {
    for (const auto& root : roots_)
      if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& root : roots_) root->GetComponentsInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
  std::size_t ComponentCount() const { return components_.size(); }
  // Every object of the scene, active or not, children included.
  std::size_t ObjectCount() const;

  // Frame passes, called by the engine.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void SendPause(bool paused);
  void SendQuit();
  void FlushDestroyed();
  void DestroyAll();

 private:
  friend class GameObject;
  friend class Component;

  void ComponentAdded(Component* component);
  void EnableChanged(Component* component);
  void ActivationChanged(GameObject* object, bool nowActive);
  void Awaken(GameObject* object);
  void Enter(Component* component);
  void Leave(GameObject* object);
  void Kill(GameObject* object);
  void KillComponent(Component* component);
  std::unique_ptr<GameObject> TakeOut(GameObject* object);
  void Reparent(GameObject* object, GameObject* parent);
  struct BuildContext;
  GameObject* BuildTree(const Json& tree, GameObject* parent, bool clone, BuildContext& context);
  void ReportBrokenAsset(std::string_view source, const std::string& problem);
  template <typename Fn>
  void ForEachLive(Fn&& fn);
  // The enabled components of one per-frame step in creation order; those found without the
  // step leave the list after the pass. A component joins the lists when it is enabled in an
  // active object and leaves them when it is disabled, so a pass walks only what runs.
  enum Step { kFixedStep, kFrameStep, kLateStep, kSteps };
  template <typename Fn>
  void RunStep(Step step, unsigned char without, Fn&& fn);
  // OnEnable is about to be called (true) or OnDisable (false): the steps take the component in
  // or let it go, and a component that has not started yet waits for its Start.
  void MarkEnabled(Component* component, bool enabled);
  void JoinSteps(Component* component);
  static bool EarlierMade(const Component* a, const Component* b);
  void LeaveSteps(Component* component);
  // The name index: every live object under its name.
  void Index(GameObject* object);
  void Unindex(GameObject* object);
  GameObject* FindByName(std::string_view name, bool includeInactive) const;
  // Whether a comes before b in a depth-first walk of the tree from the roots.
  bool ComesBefore(const GameObject* a, const GameObject* b) const;

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;
  std::uint64_t nextOrder_ = 0;
  std::vector<Component*> stepping_[kSteps];
  // The place in each list of the component its pass is calling (-1 between passes): what joins
  // or leaves a list before it moves it along, so the pass neither skips nor repeats anyone.
  std::ptrdiff_t cursor_[kSteps] = {-1, -1, -1};
  std::vector<Component*> startQueue_;  // enabled before their first Start
  std::vector<Component*> starting_;    // this round's starts
  // Stacks of the components and children an activation walks, kept between frames.
  std::vector<Component*> ownWalk_;
  std::vector<GameObject*> childWalk_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  std::vector<GameObject*> pendingDestroy_;
  bool startsPending_ = true;  // some enabled component may not have started yet
  bool clearing_ = false;      // DestroyAll is killing every object
  int building_ = 0;           // while an asset tree is being built, components wait to wake up
  std::unordered_map<std::string, std::vector<GameObject*>, TextHash, std::equal_to<>> byName_;
};

}  // namespace keel
