// The widgets of one panel or row, found by their paths below its object: texts, pictures,
// fills, buttons and what is shown. A missing widget is logged once and then left alone, so a
// layout that lacks a part still leaves the rest of the panel working.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/UtilExtension.h"
#include "engine/GameObject.h"
#include "engine/Vector.h"

namespace keel {
class Button;
class Image;
struct Sprite;
class Text;
}  // namespace keel

namespace Oxbeam {

class PanelWidgets {
 public:
  static constexpr const char* kUnusableSprite = UtilExtension::kUnusableSprite;

  PanelWidgets() = default;
  // owner names the panel or row in log lines.
  PanelWidgets(keel::GameObject* root, std::string owner) : root_(root), owner_(std::move(owner)) {}

  keel::GameObject* Root() const { return root_; }
  // The object at path ("" for the root itself), or null (logged once).
  keel::GameObject* Object(const std::string& path);
  template <typename T>
  T* Get(const std::string& path) {
    keel::GameObject* object = Object(path);
    T* found = object ? object->GetComponent<T>() : nullptr;
    if (object && !found) Missing(path + " (component)");
    return found;
  }
  keel::Text* TextAt(const std::string& path);
  keel::Image* ImageAt(const std::string& path);

  void SetText(const std::string& path, const std::string& value);
  // The text of a localization key.
  void SetLocalized(const std::string& path, const std::string& key);
  void SetColor(const std::string& path, keel::Color color);
  void SetActive(const std::string& path, bool shown);
  void Hide(std::initializer_list<const char*> paths);
  void SetFill(const std::string& path, float amount);
  // An icon-atlas sprite (the tables' icons and pictures).
  void SetIcon(const std::string& path, const std::string& sprite);
  // A button that cannot be used now (too little money or diamonds) looks it: grey instead of
  // its own picture. It still takes taps, which tell the player why.
  void SetUsable(const std::string& path, bool usable);
  // Adds the action to the button's clicks; returns the button (null when missing).
  keel::Button* OnClick(const std::string& path, std::function<void()> action);

  // A bar fill for a part done: 0 for nothing, 1 for all; nothing that is no number.
  static float Part(double done, double whole);

 private:
  void Missing(const std::string& what);
  keel::GameObject* root_ = nullptr;
  std::string owner_;
  std::set<std::string> reported_;
  std::map<std::string, const keel::Sprite*> usableLooks_;  // each button's own picture
};

}  // namespace Oxbeam
