// The logs wood sorting sends, and the tutorial's first one.
#include "factory/WoodSort.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "engine/GameObject.h"
#include "factory/Woodmove.h"

namespace Oxbeam {

bool WoodSort::SendPiece(int n, bool lineTwoBuilt) {
  auto* log = GameEntry::Pool()->CreateObj<Woodmove>(Woodmove::kPool);
  if (!log) return false;
  if (!lineTwoBuilt)
    log->GetGameObject()->SetName(MarkFirst(GuideFlags::LogLeftSorting) ? "引导木头" : "木头");
  log->ToChose(n);
  return true;
}

}  // namespace Oxbeam
