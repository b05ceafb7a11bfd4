// The game's facade over the panel framework: opens panels by class at a level, keeps the list
// of open pop-ups, counts and closes them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/UIBase.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace keel {
class Camera;
class GameObject;
}  // namespace keel

namespace Oxbeam {

class UIManager : public MonoSingleton<UIManager> {
 public:
  // One open pop-up; the token tells whether the panel still exists.
  struct PopUI {
    UIBase* ui;
    std::shared_ptr<const bool> alive;
  };

  template <typename T>
  T* OpenUI(UILevel level, std::shared_ptr<UIPanelData> uiData = nullptr) {
    T* ui = Framework().Open<T>(level, std::move(uiData));
    if (ui && level == UILevel::PopUI) TrackPopUI(ui);
    return ui;
  }
  template <typename T>
  void CloseUI() {
    for (auto it = AllPopUI.begin(); it != AllPopUI.end(); ++it)
      if (*it->alive && dynamic_cast<T*>(it->ui)) {
        AllPopUI.erase(it);
        break;
      }
    Framework().Close<T>();
  }
  void CloseUI(UIBase* ui);
  int GetAllPopUICount() const;
  void CloseAllPopUI();
  template <typename T>
  void HideUI() {
    Framework().Hide<T>();
  }
  template <typename T>
  void ShowUI() {
    Framework().Show<T>();
  }
  template <typename T>
  T* GetUI() const {
    return Framework().Get<T>();
  }
  void HideAllUI() { Framework().HideAll(); }
  void CloseAllUI();
  keel::GameObject* GetUIRoot() const;
  keel::Camera* GetUICamera() const;

  std::vector<PopUI> AllPopUI;

 private:
  static keel::UIFramework& Framework() { return keel::Engine::Current().GetUI().Panels(); }
  void TrackPopUI(UIBase* ui);
};

}  // namespace Oxbeam
