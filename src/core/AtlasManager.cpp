// Atlas loading through the manager's own asset loader.
#include "core/AtlasManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam {

// Loads the atlases up front and then serves sprites by type and name. AtlasTypeName gives both
// the asset name to load and the name in the log. OnSingletonInit fills AtlasDatas, so LoadSprite
// finds nothing before it has run.
const char* AtlasTypeName(AtlasType type) {
  switch (type) {
    case AtlasType::UIAtlas:
      return "UIAtlas";
    case AtlasType::IconAtlas:
      return "IconAtlas";
    case AtlasType::RewardAtlas:
      return "RewardAtlas";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "UIAtlas";
}

void AtlasManager::OnSingletonInit() {
  if (!m_ResLoader) m_ResLoader = std::make_unique<keel::ResLoader>(GetEngine().GetAssets());
  for (AtlasType type : {AtlasType::UIAtlas, AtlasType::IconAtlas, AtlasType::RewardAtlas}) {
    // An atlas that fails to load gets no entry and the others still load; LoadSprite then logs
    // each request for the absent type.
    if (!m_ResLoader->LoadSync(keel::AssetKind::Atlas, AtlasTypeName(type))) continue;
    if (auto atlas = keel::SpriteAtlas::Load(GetEngine().GetAssets(), AtlasTypeName(type)))
      AtlasDatas.push_back({type, std::shared_ptr<keel::SpriteAtlas>(std::move(atlas))});
  }
}

const keel::Sprite* AtlasManager::LoadSprite(AtlasType atlas, const std::string& name) const {
  for (const AtlasData& data : AtlasDatas)
    if (data.Type == atlas) return data.Atlas->GetSprite(name);
  keel::Log::Error(std::string("找不到图集:") + AtlasTypeName(atlas) + "或者名为:" + name +
                   "的图片");
  return nullptr;
}

KEEL_REGISTER_COMPONENT(AtlasManager);

}  // namespace Oxbeam
