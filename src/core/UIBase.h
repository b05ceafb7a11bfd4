// Base of every panel of the game: subscribes the panel to the event bus while it is open (and
// passes events on only while it is shown), blocks camera touch while a non-common panel is
// open, and plays the button sound.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/UIPanel.h"

namespace keel {
class Button;
}

namespace Oxbeam {

using UILevel = keel::UILevel;
using UIPanelData = keel::UIPanelData;

class UIBase : public keel::UIPanel {
 public:
  void OnShow() override;
  void OnHide() override;
  virtual void ClearUIComponents() {}
  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  virtual void DoEvent(EventID eventID, const EventParams& param) {
    (void)eventID;
    (void)param;
  }
  void OnRelease() override { ClearUIComponents(); }
  // A panel destroyed without closing still leaves the event bus.
  void OnDestroy() override { Unsubscribe(); }

  void PlayButtonSound();
  bool HandleAble() const { return m_HandleAble; }
  bool IsInit() const { return m_IsInit; }

 protected:
  // The panel's own data object: the one it was opened with if it has the panel's class,
  // otherwise a new empty one.
  template <typename D>
  static std::shared_ptr<D> BindData(const std::shared_ptr<UIPanelData>& uiData) {
    auto own = std::dynamic_pointer_cast<D>(uiData);
    return own ? own : std::make_shared<D>();
  }
  // A widget of the panel by its path below the panel's object; logs when it is missing.
  keel::GameObject* Widget(const std::string& path) const;
  // Connects the button at path (below the panel's object) to action until the panel closes;
  // a missing widget or button is logged and gives null.
  keel::Button* BindButton(const std::string& path, std::function<void()> action);
  // The component T of the widget at path; null (the missing widget logged) when absent.
  template <typename T>
  T* WidgetPart(const std::string& path) const {
    keel::GameObject* object = Widget(path);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // Closes the panel once the animation that hide starts has ended (at once when it gives
  // none), and stops taking input; a request while a close is under way is ignored (false).
  bool CloseAnimated(const std::function<keel::TweenPtr()>& hide);
  bool IsClosing() const { return closing_; }

  bool m_HandleAble = false;
  std::unique_ptr<keel::ResLoader> m_ResLoader;
  std::vector<EventID> events;
  bool m_IsInit = false;

 private:
  void Dispatch(int key, const EventParams& param);
  void Unsubscribe();
  void UnbindButtons();
  bool subscribed_ = false;
  bool closing_ = false;
  struct BoundButton {
    keel::Button* button;
    std::shared_ptr<const bool> alive;
    int listener;
  };
  std::vector<BoundButton> bound_;
};

}  // namespace Oxbeam
