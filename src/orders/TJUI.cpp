// Ship catalogue: rows from the pool, scrolled to the top.
#include "orders/TJUI.h"

#include "core/GameEntry.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "orders/ShipItem.h"

namespace Oxbeam {

// Lists the ship types as pooled rows in a scrolling panel. OnOpen makes the rows from the shared
// ship list, leaving out the guide's ship, and OnClose hands them back to the pool.
void TJUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<TJUIData>(uiData);
  Bg = Widget("Bg");
  Content = Widget("Bg/ShipList/Content");
}

void TJUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  shipList = &GameEntry::Data()->GetAllShipInfoData();
  if (Bg) GameEntry::Util()->DoScale(Bg);
  if (Content)
    for (ShipInfoData& ship : *shipList) {
      if (ship.ID == "引导船") continue;
      if (ShipItem* row = GameEntry::Pool()->CreateObj<ShipItem>(ShipItem::PoolName, Content)) {
        // The row keeps a pointer to this list element, so the list must not be reallocated while
        // rows show it.
        row->init(ship);
        shipItems.push_back(row);
      }
    }
  if (keel::GameObject* list = Widget("Bg/ShipList"))
    if (auto* scroll = list->GetComponent<keel::ScrollRect>())
      scroll->SetVerticalNormalizedPosition(1);
  BindButton("Bg/CloseBtn", [this] { OnCloseClick(); });
}

void TJUI::OnCloseClick() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr; });
}

void TJUI::OnClose() {
  UIBase::OnClose();
  // Recycled before the list is cleared, since afterwards the panel has no pointers left to
  // return. OnOpen only appends, so it counts on an empty list.
  for (ShipItem* row : shipItems) row->RecycleSelf();
  shipItems.clear();
}

void TJUI::ClearUIComponents() {
  Bg = nullptr;
  Content = nullptr;
  shipItems.clear();
}

}  // namespace Oxbeam
