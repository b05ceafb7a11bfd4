// The pooled-object steps; the manager does the moving between holder and callers.
#include "core/PoolObj.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace Oxbeam {

void PoolObj::OnPreload() {
  GetGameObject()->SetActive(false);
}

void PoolObj::OnCreate(std::string poolName) {
  PoolName = std::move(poolName);
}

void PoolObj::RecycleSelf() {
  PoolManager* pools = GameEntry::Pool() ? GameEntry::Pool() : PoolManager::Instance();
  pools->Recycle(PoolName, this);
}

KEEL_REGISTER_COMPONENT(PoolObj);

}  // namespace Oxbeam
