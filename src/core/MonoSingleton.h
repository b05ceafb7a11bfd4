// A service that is a scene component with exactly one instance, found or made on first use.
#pragma once

#include "core/TypeName.h"
#include "engine/Component.h"
#include "engine/Engine.h"

namespace Oxbeam {

template <typename T, typename Base = keel::Component>
class MonoSingleton : public Base {
 public:
  // Takes the scene's component of this class if there is one, otherwise makes it on an object
  // of its own; the one-time initialisation runs before the first caller gets it.
  static T* Instance() {
    if (instance_) return instance_;
    keel::Scene& scene = keel::Engine::Current().GetScene();
    T* found = scene.FindComponent<T>(true);
    if (!found) found = scene.CreateObject(TypeName<T>())->template AddComponent<T>();
    instance_ = found;
    found->OnSingletonInit();
    return found;
  }
  static bool Exists() { return instance_ != nullptr; }

  virtual void OnSingletonInit() {}

  ~MonoSingleton() override {
    if (instance_ == this) instance_ = nullptr;
  }

 protected:
  void OnDestroy() override {
    if (instance_ == this) instance_ = nullptr;
    Base::OnDestroy();
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace Oxbeam
