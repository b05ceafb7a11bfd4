// Saved player values, read and written through the store at every access.
#include "data/DataManager.h"

#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "engine/ComponentRegistry.h"

namespace Oxbeam {
namespace {
GameDataManager& Store() {
  return *GameDataManager::Instance();
}
}  // namespace

double DataManager::offTime() const {
  return Store().GetDouble("玩家离线时长", 0);
}
void DataManager::SetoffTime(double seconds) {
  Store().SetDouble("玩家离线时长", seconds);
}
bool DataManager::IsGetoffTime() const {
  return Store().GetBool("是否能领取离线奖励", false);
}
void DataManager::SetIsGetoffTime(bool value) {
  Store().SetBool("是否能领取离线奖励", value);
}

KEEL_REGISTER_COMPONENT(DataManager);

}  // namespace Oxbeam
