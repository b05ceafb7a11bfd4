// The ore steel sorting sends.
#include "factory/IronSort.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "factory/OreMove.h"

namespace Oxbeam {

bool IronSort::SendPiece(int n, bool) {
  auto* ore = GameEntry::Pool()->CreateObj<OreMove>(OreMove::kPool);
  if (!ore) return false;
  ore->ToChose(n);
  return true;
}

}  // namespace Oxbeam
