// Hands out sprites from the three sprite atlases.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "engine/ui/SpriteAtlas.h"

namespace Oxbeam {

enum class AtlasType { UIAtlas = 0, IconAtlas = 1, RewardAtlas = 2 };

const char* AtlasTypeName(AtlasType type);

struct AtlasData {
  AtlasType Type;
  std::shared_ptr<keel::SpriteAtlas> Atlas;
};

class AtlasManager : public MonoSingleton<AtlasManager, ComponentEx> {
 public:
  // Loads the atlas named after each type, in type order.
  void OnSingletonInit() override;
  // The sprite of the first loaded atlas of that type; none if it lacks the name. No atlas of
  // that type: an error log and none.
  const keel::Sprite* LoadSprite(AtlasType atlas, const std::string& name) const;

  std::vector<AtlasData> AtlasDatas;
};

}  // namespace Oxbeam
