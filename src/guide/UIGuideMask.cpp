// The mask's image does the blocking; its hint line is a text over a plate, hidden until asked.
#include "guide/UIGuideMask.h"

#include "core/UtilExtension.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

void UIGuideMask::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIGuideMaskData>(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  if ((hint_ = Widget("Hint"))) hint_->SetActive(false);
}

void UIGuideMask::ShowHint(const std::string& key) {
  if (!hint_) return;
  if (keel::GameObject* line = hint_->Find("Text"))
    if (auto* text = line->GetComponent<keel::Text>())
      text->SetText(UtilExtension::AsLocalization(key));
  hint_->SetActive(true);
}

void UIGuideMask::HideHint() {
  if (hint_) hint_->SetActive(false);
}

}  // namespace Oxbeam
