// Named pools of reusable scene objects: one pool per template name, a holder object per pool
// under which idle objects wait, and the last object returned is the first one taken again.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ComponentEx.h"
#include "core/MonoSingleton.h"
#include "core/PoolObj.h"
#include "engine/GameObject.h"

namespace Oxbeam {

struct PoolData {
  std::string PoolName;
  int DefauleCount = 0;  // objects to make in advance
};

class PoolManager : public MonoSingleton<PoolManager, ComponentEx> {
 public:
  void OnSingletonInit() override;

  // Takes an object from the pool PoolName (made on first use, with nothing in advance): it is
  // activated, put under transParent (keeping its world placement) if one is given, loses the
  // "(Clone)" of its name, gets scale 1 and is told OnCreate. Null when the pool's template is
  // missing or has no T.
  template <typename T>
  T* CreateObj(const std::string& PoolName, keel::GameObject* transParent = nullptr) {
    PoolObj* obj = Take(PoolName, transParent);
    if (!obj) return nullptr;
    T* t = obj->GetGameObject()->GetComponent<T>();
    if (!t) {
      ReportMissing(PoolName, TypeName<T>());
      Recycle(PoolName, obj);
    }
    return t;
  }
  // Returns an object to its pool: deactivated, under the pool's holder, on top of the stack,
  // then told OnRecycle. An unknown pool name is an error and leaves the object as it is.
  void Recycle(const std::string& PoolName, PoolObj* obj);

  // What the pool holds now (for checks): idle objects, and every object it has made.
  std::size_t IdleCount(const std::string& poolName) const;
  std::size_t MadeCount(const std::string& poolName) const;
  bool HasPool(const std::string& poolName) const { return m_Pools.count(poolName) != 0; }
  keel::GameObject* Holder(const std::string& poolName) const;

  std::vector<PoolData> m_PoolDatas;  // pools to fill at start-up; none in this game

 private:
  struct Idle {
    PoolObj* obj;
    std::shared_ptr<const bool> alive;  // an idle object destroyed by someone else is skipped
  };
  struct Pool {
    const keel::Json* templ = nullptr;  // null: the template could not be loaded
    std::vector<Idle> idle;
    std::size_t made = 0;
  };
  void CreateNewPool(const std::string& poolName, int DefauleCount);
  PoolObj* Take(const std::string& poolName, keel::GameObject* transParent);
  PoolObj* MakeNew(const std::string& poolName, Pool& pool);
  void ReportMissing(const std::string& poolName, const std::string& what);

  std::map<std::string, Pool> m_Pools;
  std::map<std::string, keel::GameObject*> m_RecycleNodes;
  std::vector<std::string> reported_;
};

}  // namespace Oxbeam
