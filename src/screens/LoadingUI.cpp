// Loading bar, then the hand-over to the main screen or the guide, and the music.
#include "screens/LoadingUI.h"

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "rewards/OfflineUI.h"
#include "screens/GameManager.h"
#include "screens/UImain.h"

namespace Oxbeam {

// Fills a bar over kFillSeconds and then passes the player on. Opening starts one tween owned by
// the panel, and its completion does no more than ask the UI manager to close this panel. The
// hand-over sits in the close step, which reads the stored tap-area flag to choose between the
// main screen and the guide and then starts the music.
void LoadingUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<LoadingUIData>(uiData);
  if (keel::GameObject* logo = Widget("Logo")) Logo = logo->GetComponent<keel::Image>();
  if (keel::GameObject* bar = Widget("jd")) jd = bar->GetComponent<keel::Image>();
}

void LoadingUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  auto close = [this] { GameEntry::UI()->CloseUI(this); };
  if (!jd) {
    // Without a bar image a plain delay of the same length still leads to the close, so the
    // hand-over does not depend on the layout.
    fill_ = keel::DoDelay(kFillSeconds, close);
    fill_->SetOwner(this);
    return;
  }
  keel::Image* bar = jd;
  bar->SetFillAmount(0);
  fill_ = keel::To([bar] { return bar->FillAmount(); }, [bar](float f) { bar->SetFillAmount(f); },
                   1.0f, kFillSeconds);
  fill_->SetTarget(bar).SetOwner(this).OnComplete(close);
}

void LoadingUI::OnClose() {
  UIBase::OnClose();
  // The panel may be closed before the bar is full; the tween must not go on to ask for a second
  // close.
  if (fill_) fill_->Kill();
  if (GameEntry::GameData()->GetBool(UserData::AllTapAreasUnlocked, false)) {
    GameEntry::UI()->OpenUI<UImain>(UILevel::Common);
    if (OfflineUI::ShouldOffer())
      GameEntry::UI()->OpenUI<OfflineUI>(UILevel::PopUI);
    else
      keel::Log::Info("离线时间不足");
  } else {
    GameEntry::GM()->isBeginGame = true;
  }
  GameEntry::Audio()->PlayMusic("TX_bgm", true, nullptr, nullptr);
}

void LoadingUI::ClearUIComponents() {
  Logo = nullptr;
  jd = nullptr;
}

}  // namespace Oxbeam
