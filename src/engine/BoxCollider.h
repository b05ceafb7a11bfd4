// A box-shaped tap area in its object's frame; only enabled boxes in active objects are hit.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {

struct Ray;

class BoxCollider : public Component {
 public:
  void Load(const Json& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void Facts(Json& out) const override { out["enabled"] = Enabled(); }

  // The distance along the ray to where it enters the box, or a negative value for a miss. A
  // ray that starts inside the box hits it at distance 0.
  float Intersect(const Ray& ray) const;

  // The boxes that can be hit now (enabled, in active objects), in the order they became so.
  static const std::vector<BoxCollider*>& Hittable() { return enabled_; }

  Vec3 center{};       // in the object's frame
  Vec3 size{1, 1, 1};  // full extents in the object's frame

 private:
  static inline std::vector<BoxCollider*> enabled_;
};

}  // namespace keel
