// Each model goes back to its pool at once, so the dock later takes one that is already made.
#include "factory/ShipPartsCheck.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "factory/YDShip.h"

namespace Oxbeam {

void ShipPartsCheck::Start() {
  DataManager* data = GameEntry::Data();
  PoolManager* pools = GameEntry::Pool();
  if (!data || !pools) return;
  for (const ShipInfoData& type : data->GetAllShipInfoData()) {
    YDShip* model = pools->CreateObj<YDShip>(type.ID, GetGameObject());
    if (!model) continue;  // the pool has said why
    ++checked_;
    bool complete = true;
    for (const ShipBuildData* row : data->GetShipBuildDataListT(type.ID))
      if (!model->Part(row->Name)) {
        keel::Log::Error(row->Name + "没找到");
        complete = false;
        ++missing_;
      }
    model->RecycleSelf();
    // Only a model that has every part says so.
    if (complete) keel::Log::Info(type.ID + "全部零件都有");
  }
}

void ShipPartsCheck::Facts(keel::Json& out) const {
  out["checked"] = checked_;
  out["missing"] = missing_;
}

KEEL_REGISTER_COMPONENT(ShipPartsCheck);

}  // namespace Oxbeam
