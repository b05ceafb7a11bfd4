// Pools as stacks of idle objects; new objects are instances of the template under the pool's
// holder, which lives (with everything idle under it) for the whole run.
#include "core/PoolManager.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Prefab.h"
#include "engine/Scene.h"

namespace Oxbeam {
namespace {
// Hands out scene objects by pool name and takes them back. Take creates an unknown pool on the
// spot, reuses the newest living idle object, and builds one from the template when none is left;
// Recycle parks an object under the pool's holder for the next Take. CreateNewPool fills m_Pools
// and m_RecycleNodes under the same name, so a known pool also has a holder entry.
constexpr std::string_view kClone = "(Clone)";

// Each search restarts at the front, so repeated markers all go: "Coin(Clone)(Clone)" becomes
// "Coin(Clone)", then "Coin".
std::string WithoutClone(std::string name) {
  for (std::size_t at = name.find(kClone); at != std::string::npos; at = name.find(kClone))
    name.erase(at, kClone.size());
  return name;
}
}  // namespace

void PoolManager::OnSingletonInit() {
  if (!m_ResLoader) m_ResLoader = std::make_unique<keel::ResLoader>(GetEngine().GetAssets());
  m_Pools.clear();
  m_RecycleNodes.clear();
  for (const PoolData& data : m_PoolDatas) CreateNewPool(data.PoolName, data.DefauleCount);
}

void PoolManager::CreateNewPool(const std::string& poolName, int DefauleCount) {
  if (!m_ResLoader) m_ResLoader = std::make_unique<keel::ResLoader>(GetEngine().GetAssets());
  // The entry exists before the template is loaded, so a failed load still leaves a known pool and
  // Take does not try again. Map references stay valid when other pools are added.
  Pool& pool = m_Pools[poolName];
  // A missing or broken template is reported here once; the pool then hands out nothing.
  if (const keel::Json* templ = m_ResLoader->LoadSync(keel::AssetKind::Prefab, poolName)) {
    std::string error;
    if (keel::Prefab::Validate(*templ, &error))
      pool.templ = templ;
    else
      keel::Log::Error("对象池 " + poolName + " 的模板不是一个物体 (" + error + ")");
  }
  keel::GameObject* holder = GetScene().CreateObject(poolName, GetGameObject());
  m_RecycleNodes[poolName] = holder;
  if (DefauleCount <= 0 || !pool.templ) return;
  std::vector<PoolObj*> made;
  for (int i = 0; i < DefauleCount; ++i)
    if (PoolObj* obj = MakeNew(poolName, pool)) made.push_back(obj);
  // All advance objects are built and preloaded before the first is recycled, so OnPreload runs
  // for the whole batch ahead of any OnRecycle.
  for (PoolObj* obj : made) {
    obj->GetGameObject()->SetParent(holder);
    obj->OnPreload();
  }
  // An advance object hears OnPreload, then OnRecycle, before its first OnCreate. Of three made,
  // the third ends on top and is taken first.
  for (PoolObj* obj : made) {
    obj->GetGameObject()->SetParent(holder);
    Recycle(poolName, obj);
  }
}

PoolObj* PoolManager::MakeNew(const std::string& poolName, Pool& pool) {
  if (!pool.templ) return nullptr;
  keel::GameObject* object =
      keel::Prefab::Instantiate(GetScene(), *pool.templ, m_RecycleNodes[poolName],
                                keel::Assets::RelativePath(keel::AssetKind::Prefab, poolName));
  if (!object) return nullptr;  // the template cannot be read; the builder said where
  auto* obj = object->GetComponent<PoolObj>();
  if (!obj) {
    // Still poolable: the object gets the plain pooled-object part it lacks.
    ReportMissing(poolName, "PoolObj");
    obj = object->AddComponent<PoolObj>();
  }
  // Counts successful builds; reusing or destroying an object leaves it unchanged.
  ++pool.made;
  return obj;
}

PoolObj* PoolManager::Take(const std::string& poolName, keel::GameObject* transParent) {
  if (!m_Pools.count(poolName)) CreateNewPool(poolName, 0);
  Pool& pool = m_Pools[poolName];
  PoolObj* obj = nullptr;
  // Entries whose object has been destroyed are dropped on the way: with A below a dead B, B is
  // discarded and A is taken.
  while (!pool.idle.empty() && !obj) {
    Idle top = pool.idle.back();
    pool.idle.pop_back();
    if (*top.alive) obj = top.obj;
  }
  if (!obj) obj = MakeNew(poolName, pool);
  if (!obj) return nullptr;
  keel::GameObject* object = obj->GetGameObject();
  object->SetActive(true);
  if (transParent) object->SetParent(transParent, true);
  object->SetName(WithoutClone(object->Name()));
  // Set after the move, because keeping the world placement under a scaled parent can change the
  // local scale.
  object->GetTransform().SetLocalScale({1, 1, 1});
  // Comes last, so an override sees the final parent, name and scale; the base version stores the
  // name that RecycleSelf needs.
  obj->OnCreate(poolName);
  return obj;
}

void PoolManager::Recycle(const std::string& PoolName, PoolObj* obj) {
  auto it = m_Pools.find(PoolName);
  if (it == m_Pools.end()) {
    keel::Log::Error("不存在对象池:" + PoolName);
    return;
  }
  if (!obj) return;
  keel::GameObject* object = obj->GetGameObject();
  object->SetActive(false);
  object->SetParent(m_RecycleNodes[PoolName], true);
  // Pushed before OnRecycle runs, so that hook already finds the object counted as idle.
  it->second.idle.push_back({obj, object->AliveToken()});
  obj->OnRecycle();
}

std::size_t PoolManager::IdleCount(const std::string& poolName) const {
  auto it = m_Pools.find(poolName);
  if (it == m_Pools.end()) return 0;
  // Dead entries are left out of the count but stay in the stack until Take pops them.
  return static_cast<std::size_t>(std::count_if(it->second.idle.begin(), it->second.idle.end(),
                                                [](const Idle& i) { return *i.alive; }));
}

std::size_t PoolManager::MadeCount(const std::string& poolName) const {
  auto it = m_Pools.find(poolName);
  return it == m_Pools.end() ? 0 : it->second.made;
}

keel::GameObject* PoolManager::Holder(const std::string& poolName) const {
  auto it = m_RecycleNodes.find(poolName);
  return it == m_RecycleNodes.end() ? nullptr : it->second;
}

void PoolManager::ReportMissing(const std::string& poolName, const std::string& what) {
  // One report per pool and missing part, remembered as for example "Coin|PoolObj", so repeated
  // requests do not flood the log.
  std::string key = poolName + "|" + what;
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
  reported_.push_back(key);
  keel::Log::Error("对象池 " + poolName + " 的模板没有 " + what);
}

KEEL_REGISTER_COMPONENT(PoolManager);

}  // namespace Oxbeam
