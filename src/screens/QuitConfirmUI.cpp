// Quitting goes through the app's background step first, as leaving a phone game does.
#include "screens/QuitConfirmUI.h"

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace Oxbeam {

void QuitConfirmUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  ScreenPopup::OnInit(uiData);
  data_ = BindData<QuitConfirmUIData>(uiData);
  OnClick("Bg/CloseBtn", [this] { Close(); });
  OnClick("Bg/btnStay", [this] { Close(); });
  OnClick("Bg/btnQuit", [this] { Quit(); });
}

void QuitConfirmUI::Quit() {
  if (quitting_ || Closing()) return;
  quitting_ = true;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  keel::Log::Info("玩家退出游戏");
  keel::Engine& engine = GetEngine();
  engine.SetPaused(true);  // the offline stamp and the save are written now
  engine.RequestQuit();
}

}  // namespace Oxbeam
