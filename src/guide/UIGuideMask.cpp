// The mask has no behaviour beyond the panel base; its image does the blocking.
#include "guide/UIGuideMask.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Oxbeam {

void UIGuideMask::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UIGuideMaskData>(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
}

}  // namespace Oxbeam
