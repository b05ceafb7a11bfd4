// Base of everything attached to a scene object: life cycle hooks, routines and asset fields.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Json.h"
#include "engine/Routine.h"

namespace keel {

class Engine;
class GameObject;
class Scene;
class Transform;

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject* GetGameObject() const { return gameObject_; }
  Transform& GetTransform() const;
  Scene& GetScene() const;
  Engine& GetEngine() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }
  // Stays true while the component lives; handlers captured elsewhere check it before calling in.
  std::shared_ptr<const bool> AliveToken() const { return alive_; }

  template <typename T>
  T* GetComponent() const;

  // Routines owned by this component; they stop when it is destroyed or its object deactivated.
  void StartRoutine(const std::string& name, Routine routine);
  void StopRoutine(const std::string& name);
  void StopAllRoutines();

  // Fields from a scene or prefab asset, given before Awake.
  virtual void Load(const Json& fields) { (void)fields; }
  // What the component can tell about its state, for scripts and tests (the 'find' command).
  virtual void Facts(Json& out) const { (void)out; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component without its own step is told so by reaching these, and the scene stops calling.
  virtual void FixedUpdate() { withoutStep_ |= kNoFixedUpdate; }
  virtual void Update() { withoutStep_ |= kNoUpdate; }
  virtual void LateUpdate() { withoutStep_ |= kNoLateUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool destroyed_ = false;
  static constexpr unsigned char kNoFixedUpdate = 1, kNoUpdate = 2, kNoLateUpdate = 4;
  unsigned char withoutStep_ = 0;  // the steps whose base was reached
  std::uint64_t order_ = 0;        // place in creation order, which the frame steps keep
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace keel

// GameObject.h defines the component lookups declared above.
#include "engine/GameObject.h"
