// The panel framework: opens panels by class at a level from their assets "UI/<Name>.json",
// runs their life steps, keeps one instance per class and destroys closed panels.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace keel {

class UISystem;

class UIFramework {
 public:
  explicit UIFramework(UISystem& ui) : ui_(ui) {}

  // The open panel of class T, or a new one (init, then open). T has a static Name. A panel
  // whose asset cannot be read stays closed (null; the error names the file and the object);
  // one without an asset opens empty.
  template <typename T>
  T* Open(UILevel level, std::shared_ptr<UIPanelData> data = nullptr) {
    if (T* existing = Get<T>()) return existing;
    GameObject* object = Build(T::Name, level);
    if (!object) return nullptr;
    T* panel = object->AddComponent<T>();
    Opened(panel, T::Name, level, typeid(T), std::move(data));
    return panel->IsClosed() ? nullptr : panel;
  }
  template <typename T>
  T* Get() const {
    return dynamic_cast<T*>(Find(typeid(T)));
  }
  template <typename T>
  void Close() {
    Close(Get<T>());
  }
  template <typename T>
  void Hide() {
    Hide(Get<T>());
  }
  template <typename T>
  void Show() {
    Show(Get<T>());
  }

  void Close(UIPanel* panel);
  void Hide(UIPanel* panel);
  void Show(UIPanel* panel);
  void HideAll();
  void CloseAll();
  // Open panels in drawing order (level, then opening order).
  std::vector<UIPanel*> OpenPanels() const;
  UIPanel* FindByName(const std::string& name) const;
  // The object panels of a level are placed under.
  GameObject* LayerObject(UILevel level);
  // The scene is going away: forget every panel without running its steps.
  void Forget() { panels_.clear(); }

 private:
  struct Entry {
    UIPanel* panel;
    std::type_index type;
    std::shared_ptr<const bool> alive;
  };
  GameObject* Build(const std::string& name, UILevel level);
  void Opened(UIPanel* panel, const std::string& name, UILevel level, std::type_index type,
              std::shared_ptr<UIPanelData> data);
  UIPanel* Find(std::type_index type) const;
  void Prune() const;

  UISystem& ui_;
  mutable std::vector<Entry> panels_;
};

}  // namespace keel
