// The machine at a crane's making place: it works ("Build") while its crane makes a part and
// rests ("Idle") otherwise. i = 1 follows the wood crane, i = 2 the steel crane.
#pragma once

#include <string>

#include "core/ComponentEx.h"
#include "engine/Vector.h"

namespace keel {
class Animator;
}

namespace Oxbeam {

class GantryCrane;

class MakePart : public ComponentEx {
 public:
  void Load(const keel::Json& fields) override;
  // Turns the object to v and finds the animators and the crane.
  void Awake() override;
  void Update() override;
  void Facts(keel::Json& out) const override;

  keel::GameObject* woodobj = nullptr;
  keel::GameObject* Ironobj = nullptr;
  keel::Animator* anim = nullptr;
  keel::Animator* animT = nullptr;
  keel::Vec3 v{};
  int i = 0;

 private:
  std::string woodPath_, ironPath_, animPath_, animTPath_;
  GantryCrane* crane_ = nullptr;
};

}  // namespace Oxbeam
