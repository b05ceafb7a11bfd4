// Base of a panel: its life steps, called by the panel framework. The base steps do the
// framework's part (keep the data, show and hide the object); overrides call them first.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/UILevel.h"

namespace keel {

class UIPanel : public Component {
 public:
  virtual void OnInit(std::shared_ptr<UIPanelData> data) { data_ = std::move(data); }
  virtual void OnOpen(std::shared_ptr<UIPanelData> data) { (void)data; }
  virtual void OnShow();
  virtual void OnHide();
  virtual void OnClose() {}
  // After OnClose, before the panel's object is destroyed: drop widget references.
  virtual void OnRelease() {}

  UILevel Level() const { return level_; }
  const std::string& PanelName() const { return name_; }
  bool IsClosed() const { return closed_; }
  std::shared_ptr<UIPanelData> PanelData() const { return data_; }

 private:
  friend class UIFramework;
  UILevel level_ = UILevel::Common;
  std::string name_;
  bool closed_ = false;
  std::shared_ptr<UIPanelData> data_;
};

}  // namespace keel
