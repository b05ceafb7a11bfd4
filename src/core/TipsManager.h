// The short floating message shown to the player: pops in, waits, floats up and fades out.
#pragma once

#include <memory>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/Tween.h"

namespace keel {
class CanvasGroup;
class GameObject;
class Sequence;
class Text;
}  // namespace keel

namespace Oxbeam {

class TipsManager : public MonoSingleton<TipsManager> {
 public:
  void Load(const keel::Json& fields) override;
  // Takes its own group transparency and makes the tip transparent (and never in the way of
  // presses).
  void OnSingletonInit() override;
  // The tip in the scene gets ready at creation, before anyone asks for it.
  void Awake() override { Instance(); }
  // Shows the localized text of key; a new tip restarts the animation.
  void ShowTips(const std::string& key);
  // The same with every "**" of the localized text replaced by value.
  void ShowTips(const std::string& key, const std::string& value);

  keel::GameObject* transBg = nullptr;
  keel::Text* txtMsg = nullptr;
  keel::CanvasGroup* canvasGroup = nullptr;

 private:
  void Bind();
  // Shows text, already in the player's language (key names the tip in the log).
  void ShowText(const std::string& key, const std::string& text);
  std::string bgPath_ = "transBg", textPath_ = "transBg/txtMsg", groupPath_ = ".";
  std::shared_ptr<keel::Sequence> sequence_;
};

}  // namespace Oxbeam
