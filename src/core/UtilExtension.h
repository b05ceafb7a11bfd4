// Small shared operations: amounts as text, localized texts, icons, components, delayed calls.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace keel {
class Image;
struct Sprite;
}  // namespace keel

namespace Oxbeam {

class UtilExtension {
 public:
  static std::string double2String(double value);
  static std::string float2String(float value);
  static std::string int2String(int value);
  // The text of key in the current language.
  static std::string AsLocalization(const std::string& key);
  // The same, without a copy (for a text widget refreshed often).
  static const std::string& Localized(const std::string& key);
  // The text of key in the current language with each "**" in it replaced by value: where a
  // number stands differs between languages ("Lv.**" is "Lv.3" and "3级").
  static std::string AsLocalization(const std::string& key, const std::string& value);
  // text with each "**" replaced by value.
  static std::string Replaced(std::string text, const std::string& value);
  // Shows the icon atlas's sprite of that name (none when the atlas lacks it).
  static void SetIcon(keel::Image* image, const std::string& iconName);
  // A button that cannot be used now (too little money or diamonds) looks it: the grey button
  // with a crossed badge on its corner instead of own, its own picture, so it reads apart from a
  // usable one without its colour. It still takes taps, which tell the player why.
  static constexpr const char* kUnusableSprite = "Img_btn_locked";
  static void SetUsable(keel::Image* image, const keel::Sprite* own, bool usable);
  template <typename T>
  static T* GetOrAddComponent(keel::GameObject* object) {
    T* found = object->GetComponent<T>();
    return found ? found : object->AddComponent<T>();
  }
  // Calls callback after delay seconds of game time; the timer ends quietly with its owner.
  static keel::TweenPtr Delay2Do(keel::GameObject* owner, float delay,
                                 std::function<void()> callback);
};

}  // namespace Oxbeam
