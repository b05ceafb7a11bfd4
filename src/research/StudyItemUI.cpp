// The tree is rebuilt from the pools at every opening; the detail box follows the chosen node
// and every research end.
#include "research/StudyItemUI.h"

#include <algorithm>
#include <any>

#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "data/ResearchItemData.h"
#include "engine/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ToggleGroup.h"
#include "research/StudyBusy.h"
#include "research/StudyItem.h"
#include "research/StudyJobs.h"
#include "research/StudyUI.h"
#include "research/WalletHeader.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// Shows one site's research tree and acts on the chosen item. Opening takes BID from the open
// StudyUI panel, fetches that site's items and puts a pooled StudyItem node into the slot given by
// each item's Row and Column. The detail box works on data, which Showiteminfo sets; the buttons
// hand starts and early ends to StudyJobs and then repaint from the item's resulting state.
// BuildTree only appends to ItemRowList and StudyItemList, so ReturnTree, run by OnClose, has to
// empty them between two builds.
constexpr const char* kContent = "Bg/Tree/ToggleList";
constexpr const char* kInfo = "Bg/Info/";

void Play(const char* sound) {
  GameEntry::Audio()->PlaySound(sound);
}
}  // namespace

void StudyItemUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<StudyItemUIData>(uiData);
  info_ = w_.Object("Bg/Info");
  group_ = w_.Get<keel::ToggleGroup>(kContent);
  WalletHeader::Bind(w_, "Bg/Wallet");
  w_.OnClick("Bg/Header/CloseBtn", [this] {
    Play("TX_Sn_button");
    CloseNow();
  });
  w_.OnClick("Bg/Info/Button_unlock", [this] { upgradeing(); });
  w_.OnClick("Bg/Info/Button_finish", [this] { upgraded(); });
  w_.OnClick("Bg/Info/Button_moveto", [this] { moveto(); });
}

// The site is not passed in uiData: it is read from the StudyUI panel, which therefore has to
// exist already. Without it BID is empty and a warning is logged.
void StudyItemUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  RefreshData();
  // With no node chosen yet the group must accept having no toggle on, which matches the hidden
  // box and the null data set below.
  if (group_) group_->allowSwitchOff = true;
  StudyUI* overview = GameEntry::UI()->GetUI<StudyUI>();
  BID = overview ? overview->BID : "";
  if (!overview) keel::Log::Warning("StudyItemUI: opened without the research overview");
  researchItemDatas = GameEntry::Data()->GetResearchItemList(BID);
  w_.SetLocalized("Bg/Header/Title", BID);
  if (info_) info_->SetActive(false);
  data = nullptr;
  BuildTree();
}

// Runs at opening and at each RefreshMoney event. The start button is re-evaluated only while the
// box shows an item that is neither running nor finished, because its price is what the new
// balance affects.
void StudyItemUI::RefreshData() {
  WalletHeader::RefreshData(w_, "Bg/Wallet");
  if (data && info_ && info_->ActiveSelf() && !data->Studyed() && !data->Studying())
    w_.SetUsable(std::string(kInfo) + "Button_unlock", GameEntry::Data()->Money() >= data->Price);
}

void StudyItemUI::BuildTree() {
  keel::GameObject* content = w_.Object(kContent);
  if (!content) return;
  // Rownum collects the distinct Row values in order of first appearance, and its size decides how
  // many row objects are made. Items in rows 0, 1, 1 and 2 give three values, so three rows with
  // the indices 0 to 2.
  Rownum.clear();
  for (const ResearchItemData* item : researchItemDatas)
    if (std::find(Rownum.begin(), Rownum.end(), item->Row) == Rownum.end())
      Rownum.push_back(item->Row);
  PoolManager* pools = GameEntry::Pool();
  for (std::size_t i = 0; i < Rownum.size(); ++i)
    if (auto* row = pools->CreateObj<PoolObj>(kRowPool, content)) ItemRowList.push_back(row);
  // Rows and slots are found by position: a row value or column the grid does not have leaves
  // the node out rather than putting it somewhere else.
  for (ResearchItemData* item : researchItemDatas) {
    bool rowOk = item->Row >= 0 && static_cast<std::size_t>(item->Row) < ItemRowList.size();
    keel::GameObject* row =
        rowOk ? ItemRowList[static_cast<std::size_t>(item->Row)]->GetGameObject() : nullptr;
    keel::GameObject* slot =
        row && item->Column >= 0 && static_cast<std::size_t>(item->Column) < row->ChildCount()
            ? row->GetChild(static_cast<std::size_t>(item->Column))
            : nullptr;
    if (!slot) {
      keel::Log::Warning("研究<color=red>" + item->ID + "</color>在研究树里没有位置 (行" +
                         std::to_string(item->Row) + ", 列" + std::to_string(item->Column) + ")");
      continue;
    }
    auto* node = pools->CreateObj<StudyItem>(StudyItem::PoolName, slot);
    // When the pool yields no node the loop stops, and the nodes placed so far stay in the tree.
    if (!node) break;
    node->GetTransform().SetLocalPosition({0, 0, 0});
    node->Init(item, group_);
    StudyItemList.push_back(node);
  }
  // The layout is rebuilt once, after the rows and nodes are in place.
  keel::LayoutGroup::RebuildLayout(content);
}

// Nodes sit in slots of the rows, so they go back first; a row recycled earlier would still have
// nodes attached. Clearing both lists drops pointers to objects the pools may hand out again.
void StudyItemUI::ReturnTree() {
  for (StudyItem* node : StudyItemList) node->RecycleSelf();
  StudyItemList.clear();
  for (PoolObj* row : ItemRowList) row->RecycleSelf();
  ItemRowList.clear();
}

void StudyItemUI::HideDetailButtons() {
  w_.Hide({"Bg/Info/Button_finish", "Bg/Info/Button_unlock", "Bg/Info/Button_moveto"});
}

// Paints the box from the item's state, tested in the order finished, running, available, blocked.
// Everything that depends on the state is hidden first, so nothing remains from the item shown
// before. A null item only clears data, after which the buttons and Update have nothing to act on.
void StudyItemUI::Showiteminfo(ResearchItemData* item) {
  data = item;
  if (!item || !info_) return;
  info_->SetActive(true);
  const std::string box = kInfo;
  w_.SetIcon(box + "Icon", item->IconName);
  w_.SetLocalized(box + "Title", item->ID);
  w_.SetLocalized(box + "Des", item->Des);
  HideDetailButtons();
  w_.Hide({"Bg/Info/TimeBox", "Bg/Info/Finished", "Bg/Info/HintBox"});
  if (item->Studyed()) {
    w_.SetActive(box + "Finished", true);
  } else if (item->Studying()) {
    w_.SetActive(box + "Button_finish", true);
    w_.SetActive(box + "TimeBox", true);
    // Fills in price and time at once instead of leaving the old texts until the next frame.
    Update();
  } else if (StudyJobs::Available(*item)) {
    w_.SetActive(box + "Button_unlock", true);
    w_.SetText(box + "Button_unlock/Price/Num", UtilExtension::int2String(item->Price));
    w_.SetUsable(box + "Button_unlock", GameEntry::Data()->Money() >= item->Price);
    w_.SetActive(box + "TimeBox", true);
    w_.SetText(box + "TimeBox/Text", Util::Time2String(item->BuildTime));
  } else {
    // Reached only by an idle item whose prerequisite is unfinished, so Dependy holds an item id
    // here and not "null".
    w_.SetActive(box + "Button_moveto", true);
    w_.SetActive(box + "HintBox", true);
    w_.SetLocalized(box + "HintBox/Text", item->Name);
  }
}

// Does nothing unless the box is visible and its item is running. The early-finish price is
// derived from the remaining time on each call, so it follows the clock together with the time
// text.
void StudyItemUI::Update() {
  if (!data || !info_ || !info_->ActiveSelf() || !data->Studying() || data->Studyed()) return;
  const std::string box = kInfo;
  double remain = data->RemainUpgradeTime();
  w_.SetText(box + "Button_finish/Price/Num",
             UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  w_.SetUsable(box + "Button_finish",
               GameEntry::Data()->Diamond() >= UpgradeRules::DealDnum(remain));
  w_.SetText(box + "TimeBox/Text", Util::Time2String(remain));
  if (remain > 0) return;
  // The main screen runs the end itself; the box already shows it done.
  HideDetailButtons();
  w_.SetActive(box + "Finished", true);
}

// Checks availability, money and slot in that order, so that each refusal gets its own answer: a
// repaint, the money shortfall, or the StudyBusy panel. StudyJobs::Begin repeats the checks but
// only logs a refusal.
void StudyItemUI::upgradeing() {
  Play("TX_Sn_button");
  if (!data) return;
  if (!StudyJobs::Available(*data)) {
    keel::Log::Warning("研究<color=red>" + data->ID + "</color>现在不能开始");
    Showiteminfo(data);
    return;
  }
  if (GameEntry::Data()->Money() < data->Price) {
    // The callback captures nothing and closes both panels by type, so it does not depend on this
    // object still existing when it runs.
    Shortfall::Money([] {
      GameEntry::UI()->CloseUI<StudyItemUI>();
      GameEntry::UI()->CloseUI<StudyUI>();
    });
    return;
  }
  if (!StudyJobs::SlotFree()) {
    Play("TX_Sn_showPop");
    GameEntry::UI()->OpenUI<StudyBusy>(UILevel::PopUI);
    return;
  }
  HideDetailButtons();
  // The local pointer keeps the repaint on the item just started, even if data changes while Begin
  // sends its events.
  ResearchItemData* item = data;
  StudyJobs::Begin(item->ID);
  Showiteminfo(item);
}

void StudyItemUI::upgraded() {
  Play("TX_Sn_button");
  if (!data) return;
  ResearchItemData* item = data;
  // Done and Refused both repaint, since the item's state may differ from what the box shows.
  // Short changes nothing about the item, so the box stays as it is.
  if (StudyJobs::FinishEarly(item->ID) != StudyJobs::Early::Short) Showiteminfo(item);
}

void StudyItemUI::moveto() {
  Play("TX_Sn_button");
  if (data) GameEntry::Event()->Send(EventID::ChoseStudyItem, {data->Dependy});
}

void StudyItemUI::DoEvent(EventID eventID, const EventParams& param) {
  switch (eventID) {
    case EventID::RefreshMoney:
      RefreshData();
      break;
    // The event carries a ResearchItemData by value. Its ID is used to look up the DataManager's
    // own item, because data must point at the object whose flags StudyJobs changes. The pointer
    // form of any_cast gives null for another type, so such an event is ignored.
    case EventID::RefreshstudyItemName:
      if (!param.empty())
        if (const auto* item = std::any_cast<ResearchItemData>(&param[0]))
          Showiteminfo(GameEntry::Data()->GetResearchItemData(item->ID));
      break;
    case EventID::RefreshStudyItemUI:
      if (data) Showiteminfo(data);
      break;
    default:
      break;
  }
}

void StudyItemUI::OnClose() {
  UIBase::OnClose();
  ReturnTree();
}

// The methods that use these pointers test them for null, so a late call finds nothing to do.
void StudyItemUI::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  info_ = nullptr;
  group_ = nullptr;
  data = nullptr;
}

}  // namespace Oxbeam
