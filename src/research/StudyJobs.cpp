// Every research end goes through Finish, so an item finished early applies its effect and
// tells the panels exactly as one whose time ran out.
#include "research/StudyJobs.h"

#include "construction/UpgradeRules.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/Log.h"
#include "platform/Platform.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// Moves research items from idle to running to finished, using their Studying and Studyed flags
// and one slot kept in DataManager. StudyingNum counts free slots, so 1 means free and 0 means
// taken, and StudyID names the holder. Begin takes the slot and the money, Finish frees the slot
// and applies the effect through typeDeal, and FinishEarly charges diamonds before it calls
// Finish. State is changed before events are sent, so listeners read the new state.
ResearchItemData* Item(const std::string& id) {
  return GameEntry::Data()->GetResearchItemData(id);
}
}  // namespace

bool StudyJobs::Available(const ResearchItemData& item) {
  if (item.Studyed() || item.Studying()) return false;
  return item.Dependy == "null" || GameEntry::Data()->GetOneReserchItem(item.Dependy).Studyed();
}

// All three conditions are needed: StudyID keeps its old value after Finish, so a matching id
// alone does not prove that the item holds the slot.
bool StudyJobs::Running(const ResearchItemData& item) {
  DataManager* data = GameEntry::Data();
  return item.Studying() && data->StudyingNum() == 0 && data->StudyID() == item.ID;
}

// This query can write. With StudyingNum 0 and StudyID naming an item whose Studying flag is
// false, the loop finds no holder, StudyingNum goes back to 1 and the answer is true.
bool StudyJobs::SlotFree() {
  DataManager* data = GameEntry::Data();
  if (data->StudyingNum() != 0) return true;
  std::string id = data->StudyID();
  for (const ResearchItemData& item : data->GetAllResearchItemData())
    if (item.ID == id && item.Studying()) return false;
  keel::Log::Warning("研究位被<color=red>" + id + "</color>占着, 但它并没有在研究; 研究位已释放");
  data->SetStudyingNum(1);
  return true;
}

bool StudyJobs::Begin(const std::string& itemID) {
  DataManager* data = GameEntry::Data();
  ResearchItemData* item = Item(itemID);
  if (!item || !Available(*item)) {
    keel::Log::Warning("研究<color=red>" + itemID + "</color>现在不能开始");
    return false;
  }
  // SlotFree is evaluated only when the money suffices, so its repair of the slot does not run for
  // an unaffordable item.
  if (data->Money() < item->Price || !SlotFree()) {
    keel::Log::Warning("研究<color=red>" + itemID + "</color>: 钱不够或研究位已占用");
    return false;
  }
  item->SetStudying(true);
  data->SetStudyingNum(0);
  data->SetStudyID(item->ID);
  // The start time is saved before anyone is told, so the first remaining time they read is
  // the whole duration.
  item->SetBeginUpGradeTime(Platform::Now());
  data->UseMoney(item->Price);
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::RefreshStudyItem);
  bus->Send(EventID::RefreshMoney);
  return true;
}

void StudyJobs::typeDeal(const ResearchItemData& item) {
  if (item.StudyType != 3 && item.StudyType != 4) return;
  std::vector<BuildingTData*> sites = UpgradeRules::SitesOf(item.BuildingID);
  if (sites.empty())
    keel::Log::Warning("研究<color=red>" + item.ID + "</color>的建筑" + item.BuildingID + "不存在");
  for (BuildingTData* site : sites) {
    // A number of 20 gives the factor 1 - 20 / 100 = 0.8. The factor comes from this item alone,
    // so 10 followed by 20 leaves 0.8, not 0.9 * 0.8.
    if (item.StudyType == 3)
      site->SetCostDown(1.0f - static_cast<float>(item.number) / 100.0f);
    else
      site->SetStudyAddPriceValue(static_cast<float>(item.number));
  }
}

bool StudyJobs::Finish(const std::string& itemID) {
  ResearchItemData* item = Item(itemID);
  if (!item || !Running(*item)) {
    keel::Log::Warning("研究<color=red>" + itemID + "</color>没有在进行; 无法完成");
    return false;
  }
  item->SetStudying(false);
  item->SetStudyed(true);
  GameEntry::Data()->SetStudyingNum(1);
  typeDeal(*item);
  EventManager* bus = GameEntry::Event();
  // StudyFinish carries a copy of the item made after the flags changed, so its receivers see it
  // as finished.
  bus->Send(EventID::StudyFinish, {*item});
  bus->Send(EventID::RefreshMoney);
  bus->Send(EventID::RefreshStudyItemUI, {item->ID});
  bus->Send(EventID::RefreshBUildingInfo);
  bus->Send(EventID::RefreshStudyItemNum);
  return true;
}

StudyJobs::Early StudyJobs::FinishEarly(const std::string& itemID) {
  ResearchItemData* item = Item(itemID);
  if (!item || !Running(*item)) {
    keel::Log::Warning("研究<color=red>" + itemID + "</color>没有在进行; 无法提前完成");
    return Early::Refused;
  }
  DataManager* data = GameEntry::Data();
  // The cost is computed once, so the amount compared with the balance is also the amount charged,
  // even though the remaining time keeps falling.
  int cost = UpgradeRules::DealDnum(item->RemainUpgradeTime());
  if (data->Diamond() < cost) {
    Shortfall::Diamonds();
    return Early::Short;
  }
  // Payment comes before Finish because the RefreshMoney event sent there makes the wallet headers
  // reread the diamonds too.
  data->UseDiamond(cost);
  Finish(itemID);
  return Early::Done;
}

}  // namespace Oxbeam
