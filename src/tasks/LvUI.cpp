// Level panel: filling one level, browsing, and the level-up celebration.
#include "tasks/LvUI.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/Animator.h"
#include "engine/Bound.h"
#include "engine/Effect.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tasks/UITask.h"

namespace Oxbeam {
namespace {

// The row of level lv, without the missing-row warning for a level past the table's end.
const LvInfoData* LevelRow(int lv) {
  // Rows are found by a text key, so level 7 looks for "等级7".
  std::string id = "等级" + std::to_string(lv);
  for (const LvInfoData& row : GameEntry::Data()->GetAllLvInfoData())
    if (row.ID == id) return &row;
  return nullptr;
}

// The row count doubles as the highest level, which holds only while the table has one row per
// level, numbered from 1 without gaps.
int LevelCount() {
  return static_cast<int>(GameEntry::Data()->GetAllLvInfoData().size());
}

}  // namespace

void LvUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<LvUIData>(uiData);
  Bg = Widget("Bg");
  Medal = WidgetPart<keel::Image>("Bg/MedalBox/Medal");
  MedalAnim = WidgetPart<keel::Animator>("Bg/MedalBox");
  LevelUpTx = WidgetPart<keel::Effect>("Bg/LevelUpTx");
  for (int i = 0; i < 3; ++i) Star[i] = Widget("Bg/Stars/Star" + std::to_string(i + 1));
  Title = WidgetPart<keel::Text>("Bg/Title");
  LvText = WidgetPart<keel::Text>("Bg/Ribbon/LvText");
  LeftBtn = Widget("Bg/LeftBtn");
  RightBtn = Widget("Bg/RightBtn");
  ShipBox = Widget("Bg/ShipBox");
  ShipIcon = WidgetPart<keel::Image>("Bg/ShipBox/ShipIcon");
  ShipText = WidgetPart<keel::Text>("Bg/ShipBox/ShipText");
  ProgressBox = Widget("Bg/ProgressBox");
  Progress = WidgetPart<keel::Image>("Bg/ProgressBox/ProgressBg/Progress");
  ProgressText = WidgetPart<keel::Text>("Bg/ProgressBox/ProgressText");
}

void LvUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  ShowOpening();
  BindButton("Bg/CloseBtn", [this] { OnCloseClick(); });
  BindButton("Bg/UpBtn", [this] { Up(); });
  BindButton("Bg/LeftBtn", [this] { Leftshow(); });
  BindButton("Bg/RightBtn", [this] { Rightshow(); });
}

void LvUI::ShowOpening() {
  DataManager* data = GameEntry::Data();
  // After a level-up the panel opens one level behind: a player now at 5 first sees 4, and
  // Celebrate moves it on to 5.
  lv = data->PlayUpTx == 1 ? data->UserLv() - 1 : data->UserLv();
  Refresh();
  // A delayed switch left from an earlier opening would otherwise change the level in the middle
  // of this one.
  if (pending_) pending_->Kill();
  if (!Bg) return;
  GameEntry::Util()->DoScale(Bg)->OnComplete(keel::Bound(this, [this] {
    // Read again when the opening animation ends, because OnClose clears the mark if the panel was
    // closed meanwhile.
    if (GameEntry::Data()->PlayUpTx == 1) Celebrate();
  }));
}

void LvUI::Celebrate() {
  // Cleared at the start, so one level-up is celebrated once.
  GameEntry::Data()->PlayUpTx = 0;
  GameEntry::Audio()->PlaySound("TX_Sn_mainLevelUp");
  if (MedalAnim) MedalAnim->Play("levelup");
  if (LevelUpTx) LevelUpTx->Play();
  // The old medal stays during the first second of the effect, then the new level replaces it.
  pending_ = keel::DoDelay(1.0, [this] {
    lv = GameEntry::Data()->UserLv();
    Refresh();
  });
  pending_->SetUpdate(true).SetOwner(this);
}

void LvUI::Refresh() {
  DataManager* data = GameEntry::Data();
  lvinfo = LevelRow(lv);
  if (!lvinfo) {
    keel::Log::Warning("找不到ID为<color=red>等级" + std::to_string(lv) +
                       "</color>的LvInfoData数据");
    // Brings a level outside the table back to its nearest end: 12 with ten rows becomes 10. The
    // inner max keeps the upper bound at 1 for an empty table, since std::clamp is undefined when
    // the bounds are reversed.
    lv = std::clamp(lv, 1, std::max(1, LevelCount()));
    lvinfo = LevelRow(lv);
  }
  if (LvText) LvText->SetText(UtilExtension::AsLocalization("Lv.**", std::to_string(lv)));
  for (int i = 0; i < 3; ++i)
    if (Star[i]) Star[i]->SetActive(i == 0 || (i == 1 && lv % 3 != 1) || (i == 2 && lv % 3 == 0));
  // Still null if even the clamped level has no row; level text and stars are drawn by then, the
  // rest keeps its last look.
  if (!lvinfo) return;
  UtilExtension::SetIcon(Medal, lvinfo->StageiconPop);
  if (Title) Title->SetText(UtilExtension::AsLocalization(lvinfo->LvName));
  if (LeftBtn) LeftBtn->SetActive(lvinfo->LvNum != 1);
  if (RightBtn) RightBtn->SetActive(lvinfo->LvNum != LevelCount());
  // The table marks a level without a new ship with the text "null", not with an empty field.
  if (ShipBox) ShipBox->SetActive(lvinfo->ShipName != "null");
  if (lvinfo->ShipName != "null") {
    UtilExtension::SetIcon(ShipIcon, lvinfo->ShipIcon);
    if (ShipText)
      ShipText->SetText(UtilExtension::AsLocalization("新船只：") +
                        UtilExtension::AsLocalization(lvinfo->ShipName));
  }
  // Progress belongs only to the player's own level. It is therefore also hidden while a level-up
  // still shows the level before.
  bool current = lvinfo->LvNum == data->UserLv();
  if (ProgressBox) ProgressBox->SetActive(current);
  if (!current) return;
  int need = lvinfo->EmpiricalValue;
  int have = data->EmpiricalValue();
  if (Progress) Progress->SetFillAmount(need > 0 ? static_cast<float>(have) / need : 1.0f);
  // Experience beyond the need is capped in the text, so 45 of 40 reads 40/40.
  if (ProgressText)
    ProgressText->SetText(std::to_string(std::min(have, need)) + "/" + std::to_string(need));
}

// Stops at level 1 even if the button is pressed while it should be hidden, so browsing never
// leaves the table.
void LvUI::Leftshow() {
  if (lv <= 1) return;
  --lv;
  Refresh();
}

void LvUI::Rightshow() {
  if (lv >= LevelCount()) return;
  ++lv;
  Refresh();
}

// Leads to the tasks, where experience is earned, and closes this panel behind them.
void LvUI::Up() {
  GameEntry::UI()->OpenUI<UITask>(UILevel::PopUI);
  GameEntry::UI()->CloseUI(this);
}

void LvUI::OnCloseClick() {
  CloseAnimated([this] { return Bg ? GameEntry::Util()->DoHide(Bg) : nullptr; });
}

void LvUI::OnClose() {
  UIBase::OnClose();
  // The delayed step would otherwise run on and refresh a panel that has closed.
  if (pending_) pending_->Kill();
  pending_.reset();
  // A level-up closed before its celebration is over: the next plain opening must not play it.
  if (DataManager* data = GameEntry::Data()) data->PlayUpTx = 0;
}

// Also drops the table row; Refresh looks it up anew from lv.
void LvUI::ClearUIComponents() {
  Bg = nullptr;
  Medal = nullptr;
  MedalAnim = nullptr;
  LevelUpTx = nullptr;
  for (keel::GameObject*& star : Star) star = nullptr;
  Title = LvText = ShipText = ProgressText = nullptr;
  LeftBtn = RightBtn = ShipBox = ProgressBox = nullptr;
  ShipIcon = Progress = nullptr;
  lvinfo = nullptr;
}

}  // namespace Oxbeam
