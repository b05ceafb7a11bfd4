// The early finish is the site watcher's construction end once paid; its RefreshStudyUI makes
// the overview show the site as built.
#include "construction/UnlockItemBuild.h"

#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Oxbeam {

// Shows the construction of one site in a pooled row. Awake looks up the widgets, Init attaches a
// site and draws it at once, and Update redraws time, price and bar while that site is building.
// The button passes the site's ID to UpgradeRules, which does the checks and the payment.
void UnlockItemBuild::Awake() {
  PoolObj::Awake();
  w_ = PanelWidgets(GetGameObject(), PoolName);
  time_ = w_.TextAt("Time");
  price_ = w_.TextAt("Button_finish/Price/Num");
  bar_ = w_.ImageAt("Bar/Fill");
  // The action reads data when tapped, so a row given another site by Init needs no new binding.
  w_.OnClick("Button_finish", [this] { finishBuild(); });
}

void UnlockItemBuild::Init(BuildingTData* site) {
  data = site;
  if (!site) return;
  w_.SetIcon("Icon", site->PreviewPictureNamesmall);
  w_.SetLocalized("Name", site->Researchname);
  w_.SetLocalized("Des", site->Des);
  Update();
}

void UnlockItemBuild::Update() {
  // A recycled row has no site; once construction is over, the row keeps its last values.
  if (!data || !data->building()) return;
  double remain = data->RemainTime();
  float wait = data->WaitTime.empty() ? 0 : data->WaitTime[0];
  if (time_) time_->SetText(Util::Time2String(remain));
  if (price_) price_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  // With a wait of 600 and 150 remaining, Part gets 450 of 600, so the bar is three quarters full.
  if (bar_) bar_->SetFillAmount(PanelWidgets::Part(wait - remain, wait));
}

void UnlockItemBuild::finishBuild() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  if (data) UpgradeRules::FinishEarly(data->ID);
}

KEEL_REGISTER_COMPONENT(UnlockItemBuild);

}  // namespace Oxbeam
