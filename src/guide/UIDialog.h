// The guide's dialog box: fades in, types each localized message out over Speed seconds of
// real time, and waits for taps anywhere: a tap while a message types shows all of it, the next
// tap lets the guide go on (CanNext).
#pragma once

#include <memory>
#include <string>

#include "core/UIBase.h"
#include "core/UIPanelDatas.h"
#include "engine/Tween.h"

namespace keel {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace keel

namespace Oxbeam {

class UIDialog : public UIBase {
 public:
  static constexpr const char* Name = "UIDialog";
  static constexpr double kFadeSeconds = 0.2;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void ClearUIComponents() override;
  void Update() override;

  // Types out the text of key in place of the current message.
  void ShowMsg(const std::string& key);

  keel::CanvasGroup* Dialog = nullptr;
  keel::Text* txtMsg = nullptr;
  float Speed = 2;
  bool IsComplete = false;
  bool CanNext = false;
  keel::TweenPtr msgSpeed;

 private:
  void Completed(const std::string& message);

  std::shared_ptr<UIDialogData> data_;
  keel::TweenPtr fade_;
  // "Tap to continue", shown once a message is complete.
  keel::GameObject* next_ = nullptr;
};

}  // namespace Oxbeam
