// Quitting goes through the app's background step first, as leaving a phone game does.
#include "screens/QuitConfirmUI.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Oxbeam {
namespace {
void OnClick(keel::GameObject* object, std::function<void()> action) {
  if (auto* button = object ? object->GetComponent<keel::Button>() : nullptr)
    button->onClick.AddListener(std::move(action));
}
}  // namespace

void QuitConfirmUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<QuitConfirmUIData>(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  Bg = Widget("Bg");
  OnClick(Widget("Bg/CloseBtn"), [this] { Close(); });
  OnClick(Widget("Bg/btnStay"), [this] { Close(); });
  OnClick(Widget("Bg/btnQuit"), [this] { Quit(); });
}

void QuitConfirmUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  GameEntry::Util()->DoScaleWithMask(Mask, Bg, 0.8f);
}

void QuitConfirmUI::ClearUIComponents() {
  Mask = nullptr;
  Bg = nullptr;
}

void QuitConfirmUI::Quit() {
  if (closing_) return;
  closing_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  keel::Log::Info("玩家退出游戏");
  keel::Engine& engine = GetEngine();
  engine.SetPaused(true);  // the offline stamp and the save are written now
  engine.RequestQuit();
}

void QuitConfirmUI::Close() {
  if (closing_ || IsClosed()) return;
  closing_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  std::shared_ptr<const bool> alive = AliveToken();
  auto close = [this, alive] {
    if (*alive && !IsClosed()) GameEntry::UI()->CloseUI(this);
  };
  if (keel::TweenPtr hide = GameEntry::Util()->DoHideWithMask(Mask, Bg))
    hide->OnComplete(close);
  else
    close();
}

}  // namespace Oxbeam
