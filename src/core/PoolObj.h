// Base of every pooled scene object: it knows its pool and can hand itself back to it.
#pragma once

#include <string>

#include "core/ComponentEx.h"

namespace Oxbeam {

class PoolObj : public ComponentEx {
 public:
  // An object made in advance: it waits inactive.
  virtual void OnPreload();
  // Taken from the pool: keep the pool's name. Subclasses reset themselves, then call this.
  virtual void OnCreate(std::string poolName);
  // Put back into the pool (after it has been deactivated and put under the pool's holder).
  virtual void OnRecycle() {}
  // Hands this object back to its pool.
  virtual void RecycleSelf();

  std::string PoolName;
};

}  // namespace Oxbeam
