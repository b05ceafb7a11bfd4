// Stage reward: the chest's diamonds, plain or doubled, then the rating prompt after stage 1.
#include "tasks/TaskRewardUI.h"

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/Bound.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "rewards/RewardFlight.h"
#include "rewards/SDKManager.h"
#include "rewards/UIFiveStar.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {

// Checks on opening whether the current stage's chest can be paid, and pays it at most once per
// opening. OnOpen fixes the stage and the amount and binds two buttons that both end in Pay, one
// directly and one after a watched advertisement. CompleteStage has the last word there: diamonds
// are added only if it moved the chain on.
void TaskRewardUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<TaskRewardUIData>(uiData);
  if (keel::GameObject* mask = Widget("Mask")) Mask = mask->GetComponent<keel::Image>();
  Bg = Widget("Bg");
  if (keel::GameObject* num = Widget("Bg/txtNum")) txtNum = num->GetComponent<keel::Text>();
}

void TaskRewardUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  // valid_ stays false until the checks below pass, so closing a refused panel does not use up the
  // rating prompt.
  paid_ = valid_ = adPending_ = false;
  TaskManager* tasks = GameEntry::Task();
  StateNum = tasks->CurrentStage();
  if (tasks->IsChainFinished() || !tasks->IsStageComplete(StateNum)) {
    // Nothing to pay: the chain is over, or the stage still has open tasks or has none at all.
    keel::Log::Warning("任务阶段<color=red>" + std::to_string(StateNum) +
                       "</color>没有可领取的阶段奖励");
    // Makes both claim methods return at once, should either still be called.
    paid_ = true;
    GameEntry::UI()->CloseUI(this);
    return;
  }
  valid_ = true;
  DiamondNum = tasks->StageReward(StateNum);
  if (Bg) GameEntry::Util()->DoScaleWithMask(Mask, Bg, 0.8f);
  BindButton("Bg/Button_Claim", [this] { GetReward(); });
  BindButton("Bg/Button_Claim2", [this] { GetReward2(); });
  if (txtNum) {
    std::string text = "X";
    txtNum->SetText(text += GameDataManager::FormatDouble(DiamondNum));
  }
}

void TaskRewardUI::GetReward() {
  if (paid_) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  Pay(1);
}

void TaskRewardUI::GetReward2() {
  // Only a second advertisement is blocked while one is pending. The plain claim stays possible,
  // and the late result then finds paid_ set.
  if (paid_ || adPending_) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  // Set before the request, so that a result delivered at once can clear it again.
  adPending_ = true;
  // A result for a panel that has gone, or after the chest was paid, grants nothing.
  GameEntry::SDK()->ShowRewardAds(AdsType::JL_TaskDoubleReward,
                                  keel::Bound(this, [this](bool watched) {
                                    // Cleared for an unwatched advertisement too, which lets the
                                    // player try again.
                                    adPending_ = false;
                                    if (!watched || paid_) return;
                                    DataManager* data = GameEntry::Data();
                                    data->SetcpAD_time(Clock::AddSeconds(Platform::Now(), 15));
                                    Pay(2);
                                  }));
}

void TaskRewardUI::Pay(int multiplier) {
  // Set before the events go out, so a handler that leads back here cannot pay twice. With 20
  // diamonds, multiplier 1 adds 20 and 2 adds 40.
  paid_ = true;
  if (GameEntry::Task()->CompleteStage(StateNum)) {
    GameEntry::Data()->AddDiamond(DiamondNum * multiplier);
    RewardFlight::Diamonds();
  }
  EventManager* bus = GameEntry::Event();
  bus->Send(EventID::RefreshMoney);
  // Sent after the chain has moved, so listeners already read the new stage.
  bus->Send(EventID::RefreshTask);
  Close();
}

void TaskRewardUI::Close() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHideWithMask(Mask, Bg) : nullptr; });
}

void TaskRewardUI::OnClose() {
  UIBase::OnClose();
  TaskManager* tasks = GameEntry::Task();
  if (!valid_ || !tasks->CanShowRatePrompt()) return;
  // Cleared before the prompt opens, so one grant shows it once.
  tasks->SetCanShowRatePrompt(false);
  GameEntry::UI()->OpenUI<UIFiveStar>(UILevel::PopUI);
}

void TaskRewardUI::ClearUIComponents() {
  Mask = nullptr;
  Bg = nullptr;
  txtNum = nullptr;
}

}  // namespace Oxbeam
