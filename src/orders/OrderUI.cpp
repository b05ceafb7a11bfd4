// The tutorial's page about orders pops in and closes with either of its buttons.
#include "orders/OrderUI.h"

#include "core/GameEntry.h"
#include "core/Util.h"

namespace Oxbeam {

void OrderUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<OrderUIData>(uiData);
  Bg = Widget("Bg");
}

void OrderUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (Bg) GameEntry::Util()->DoScale(Bg);
  for (const char* path : {"Bg/OkBtn", "Bg/CloseBtn"})
    BindButton(path, [this] {
      PlayButtonSound();
      OnCloseClick();
    });
}

void OrderUI::OnCloseClick() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr; });
}

void OrderUI::ClearUIComponents() {
  Bg = nullptr;
}

}  // namespace Oxbeam
