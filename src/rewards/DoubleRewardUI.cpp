// Every completed view grants once; the bar and the time follow the time left every frame.
#include "rewards/DoubleRewardUI.h"

#include "core/GameEntry.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "rewards/TimedRewards.h"

namespace Oxbeam {

void DoubleRewardUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  RewardPanelBase::OnInit(uiData);
  data_ = BindData<DoubleRewardUIData>(uiData);
  if (keel::GameObject* bar = Widget("Bg/Progress")) Progress = bar->GetComponent<keel::Image>();
  // The panel stays open: every completed view extends once more.
  OfferForAd(
      "Bg/Button_AD", AdsType::JL_DoubleIncome, [] { TimedRewards::ExtendDoubleIncome(); }, false);
}

void DoubleRewardUI::Update() {
  double left = TimedRewards::DoubleIncomeLeft();
  if (left > 0) {
    if (Progress)
      Progress->SetFillAmount(static_cast<float>(left / TimedRewards::kDoubleIncomeCap));
    SetText("Bg/Text_jd", Util::Time2String(left));
    return;
  }
  if (Progress) Progress->SetFillAmount(0);
  SetText("Bg/Text_jd", "0m");
  DataManager* data = GameEntry::Data();
  if (data->bs() != 1) data->Setbs(1);
}

void DoubleRewardUI::ClearUIComponents() {
  RewardPanelBase::ClearUIComponents();
  Progress = nullptr;
}

}  // namespace Oxbeam
