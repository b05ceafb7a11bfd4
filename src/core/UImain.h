// The main screen, the common-level panel under every pop-up. Its widgets and timers come with
// the main-screen work; for now it opens from its asset and takes part in the panel rules.
#pragma once

#include <memory>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"

namespace Oxbeam {

class UImain : public UIBase {
 public:
  static constexpr const char* Name = "UImain";

  void OnInit(std::shared_ptr<UIPanelData> uiData) override {
    UIBase::OnInit(uiData);
    data_ = BindData<UImainData>(uiData);
  }

 private:
  std::shared_ptr<UImainData> data_;
};

}  // namespace Oxbeam
