// The main screen's launchers of the reward offers and its per-frame watch over the timed
// rewards and the side offers.
#include "screens/UImain.h"

#include <any>

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PlayerSettings.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "research/StudyJobs.h"
#include "research/StudyUI.h"
#include "rewards/DoubleRewardUI.h"
#include "rewards/GetDiamondUI.h"
#include "rewards/GetMoneyUI.h"
#include "rewards/TimeHalvedUI.h"
#include "rewards/TimedRewards.h"
#include "screens/UISetting.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {
// Drives the main screen from two sides: button presses and events change flags and wait times,
// and Update acts on them frame by frame. OnInit finds the widgets and connects the launchers;
// OnOpen then draws the current state and picks up a research, double income or halving that is
// already running. A side offer goes through a cycle of sliding in, being pressed, sliding out on
// its refresh event and waiting until it is due again. The iswait flags, the three Get times,
// isAdplace and isopenHalfUI carry that cycle between the button actions, DoEvent and
// PlaceSideOffers, so a change to one of them has to be followed through all three.
void Sounds(std::initializer_list<const char*> names) {
  for (const char* name : names) GameEntry::Audio()->PlaySound(name);
}

// A missing widget counts as hidden, which lets SlideOut take a null button. Code that wants to
// show a button must still test the pointer itself.
bool Shown(const keel::GameObject* object) {
  return object && object->ActiveSelf();
}

// The side offers slide for a second; with reduced motion they are simply there.
double SlideSeconds() {
  return PlayerSettings::ReducedMotion() ? 0 : 1;
}

// Reads the wait carried by an event. Only a float or a double is accepted: std::any_cast matches
// the exact type, so an int payload, like an empty one, gives 0, which means no wait.
float SecondsParam(const EventParams& param) {
  if (param.empty()) return 0;
  if (const auto* f = std::any_cast<float>(&param[0])) return *f;
  if (const auto* d = std::any_cast<double>(&param[0])) return static_cast<float>(*d);
  return 0;
}
}  // namespace

void UImain::OnInit(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnInit(uiData);
  data_ = BindData<UImainData>(uiData);
  // The assignment inside the condition keeps the member null when the widget is absent, and the
  // child is then not looked up. Later code tests these members before it uses them.
  if ((doubleBadge_ = Widget("Boosts/Button_DoubleM/Bg")))
    if (keel::GameObject* time = Widget("Boosts/Button_DoubleM/Bg/Text_time"))
      doubleTime_ = time->GetComponent<keel::Text>();
  if ((timeHalfBar_ = Widget("Boosts/TimeHalfjdBg")))
    if (keel::GameObject* fill = Widget("Boosts/TimeHalfjdBg/TimehalfJd"))
      timeHalfFill_ = fill->GetComponent<keel::Image>();
  timeHalfTime_ = WidgetPart<keel::Text>("Boosts/TimeHalfjdBg/Text_time");
  FindFigureWidgets();
  FindTaskAndLevelWidgets();
  BindOrderButton();
  getMoney_ = Widget("SideOffers/GetMoney");
  getDiamond_ = Widget("SideOffers/GetDiamond");
  timeHalve_ = Widget("SideOffers/TimeHalve");

  UIManager* ui = GameEntry::UI();
  Connect("Boosts/Button_DoubleM", [ui] {
    Sounds({"TX_Sn_button", "TX_Sn_showPop"});
    ui->OpenUI<DoubleRewardUI>(UILevel::PopUI);
  });
  Connect("SideOffers/GetMoney", [this, ui] {
    Sounds({"TX_Sn_button", "TX_Sn_showPop"});
    // Gives up the place shared by the money and diamond offers. The button itself is still
    // showing, and that keeps PlaceSideOffers from sliding it in again before the refresh event
    // sends it out.
    isAdplace = false;
    // Marks the panel as opened from the side offer. Without this flag DoEvent ignores
    // RefreshGetMTime and no wait begins.
    iswaitMtime = true;
    ui->OpenUI<GetMoneyUI>(UILevel::PopUI);
  });
  Connect("SideOffers/GetDiamond", [this, ui] {
    Sounds({"TX_Sn_button", "TX_Sn_showPop"});
    isAdplace = false;
    iswaitDtime = true;
    ui->OpenUI<GetDiamondUI>(UILevel::PopUI);
  });
  Connect("SideOffers/TimeHalve", [this, ui] {
    Sounds({"TX_Sn_showPop"});
    iswaitTtime = true;
    ui->OpenUI<TimeHalvedUI>(UILevel::PopUI);
  });
  Connect("Research/Button_Study", [ui] {
    Sounds({"TX_Sn_button", "TX_Sn_showPop"});
    ui->OpenUI<StudyUI>(UILevel::PopUI);
  });
  // Opens the same panel as the side offer but leaves isAdplace and iswaitMtime alone, so a visit
  // from the wallet bar does not use up the offer.
  Connect("Top/GoldBar/Add_money", [ui] {
    Sounds({"TX_Sn_button"});
    ui->OpenUI<GetMoneyUI>(UILevel::PopUI);
  });
  Connect("Top/DiamondBar/Add_Diamond", [ui] {
    Sounds({"TX_Sn_button"});
    ui->OpenUI<GetDiamondUI>(UILevel::PopUI);
  });
  Connect("Button_Setting", [ui] {
    Sounds({"TX_Sn_button", "TX_Sn_showPop"});
    ui->OpenUI<UISetting>(UILevel::PopUI);
  });
}

// Adds the action to the button at path. A missing widget or one without a Button is skipped
// silently, so a wrong path shows up only as a dead button.
void UImain::Connect(const char* path, std::function<void()> action) {
  keel::GameObject* object = Widget(path);
  if (auto* button = object ? object->GetComponent<keel::Button>() : nullptr)
    button->onClick.AddListener(std::move(action));
}

void UImain::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (doubleBadge_) doubleBadge_->SetActive(false);
  RefreshData();
  BindTaskAndLevel();
  RefreshTask();
  // The running research is watched from here on (a slot a damaged save left held by no
  // running research is freed instead).
  DataManager* wallet = GameEntry::Data();
  if (!StudyJobs::SlotFree()) {
    // The pointer and the flag are set together, so Studying is true only when there is research
    // data to watch.
    data = wallet->GetResearchItemData(wallet->StudyID());
    Studying = data != nullptr;
  }
  Refresh2MoneyBtn();
  RefrshLvinfo();
  RefreshTimeHalf();
  RefreshOrderBtn();
  if (tip_tj) tip_tj->SetActive(GameEntry::Data()->istjBtnshowRedtip());
}

// Drops the widget pointers; the wait times and flags of the offers stay as they are. The order
// pulse has to be stopped here because it loops without end on the order button's transform.
void UImain::ClearUIComponents() {
  doubleBadge_ = nullptr;
  doubleTime_ = nullptr;
  timeHalfBar_ = nullptr;
  timeHalfFill_ = nullptr;
  timeHalfTime_ = nullptr;
  getMoney_ = getDiamond_ = timeHalve_ = nullptr;
  Num_money = Text_Diamond = Text_earn = Text_build = Text_study = nullptr;
  vaultFull_ = nullptr;
  Progress_money = nullptr;
  ClearTaskAndLevelWidgets();
  StopOrderPulse();
  Button_order = tip_order = OrderJd = claimHint_ = nullptr;
  Orderjd_green = nullptr;
}

// Hides the badge first, then either shows it and starts the countdown in WatchDoubleIncome, or
// puts the income factor back to 1. The second path also covers a reward that ran out before the
// screen opened.
void UImain::Refresh2MoneyBtn() {
  if (doubleBadge_) doubleBadge_->SetActive(false);
  if (TimedRewards::DoubleIncomeLeft() > 0) {
    if (doubleBadge_) doubleBadge_->SetActive(true);
    isBegin2money = true;
    return;
  }
  // This local hides the member data, which is the watched research.
  DataManager* data = GameEntry::Data();
  if (data->bs() != 1) data->Setbs(1);
}

void UImain::RefreshTimeHalf() {
  if (timeHalfBar_) timeHalfBar_->SetActive(false);
  if (TimedRewards::TimeHalfLeft() > 0) {
    isBeginTimeHalf = true;
    if (timeHalfBar_) timeHalfBar_->SetActive(true);
    return;
  }
  DataManager* data = GameEntry::Data();
  if (data->TimeHalfNum() != 1) data->SetTimeHalfNum(1);
}

void UImain::DoEvent(EventID eventID, const EventParams& param) {
  switch (eventID) {
    case EventID::RefreshStudyItem:
      data = GameEntry::Data()->GetResearchItemData(GameEntry::Data()->StudyID());
      Studying = data != nullptr;
      break;
    case EventID::RefreshDoubleRewardTime:
      Refresh2MoneyBtn();
      break;
    case EventID::RefreshGetMTime:
      // The same event can arrive when the side offer was not used; then neither its wait nor its
      // position may change.
      if (!iswaitMtime) break;
      GetMTime = kSideWaitSeconds;
      SlideOut(getMoney_, true);
      break;
    case EventID::RefreshGetDTime:
      if (!iswaitDtime) break;
      GetDTime = kSideWaitSeconds;
      SlideOut(getDiamond_, true);
      break;
    case EventID::RefreshTHalfTime:
      // Only the offer's wait depends on the flag. The bar below is refreshed either way, since a
      // halving may have begun without the side offer.
      if (iswaitTtime) {
        GetTTime = SecondsParam(param);
        SlideOut(timeHalve_, true);
      }
      RefreshTimeHalf();
      break;
    case EventID::RefreshMoney:
      RefreshData();
      RefreshTask();
      break;
    case EventID::RefreshDataUI:
      RefreshData();
      break;
    case EventID::LanguageChanged:
      // Texts the screen writes itself follow the new language too.
      RefreshData();
      RefreshTask();
      break;
    case EventID::RefreshTask:
      RefreshTask();
      break;
    case EventID::CloseTAskUI:
      // OpenTasks hid the bar; it comes back here unless the whole chain is done.
      if (!GameEntry::Task()->IsChainFinished()) {
        if (TaskBar) TaskBar->SetActive(true);
        RefreshTask();
      }
      break;
    case EventID::GetExp:
      if (!param.empty())
        if (const int* gained = std::any_cast<int>(&param[0])) AnimateExp(*gained);
      break;
    case EventID::lvup:
      if (tip_tj && GameEntry::Data()->istjBtnshowRedtip()) tip_tj->SetActive(true);
      break;
    case EventID::openHalfUI:
      isopenHalfUI = true;
      if (TaskBar) TaskBar->SetActive(false);
      // Passing false leaves the buttons active while off-screen. PlaceSideOffers therefore still
      // sees them as shown, and OnCloseHalfUI only has to slide them back.
      for (keel::GameObject* side : {getMoney_, getDiamond_, timeHalve_}) SlideOut(side, false);
      if (timeHalfBar_) timeHalfBar_->SetActive(false);
      break;
    case EventID::CloseHalfUI:
      OnCloseHalfUI();
      break;
    case EventID::RefreshOrderData:
      RefreshOrderBtn();
      break;
    default:
      break;
  }
}

void UImain::OnCloseHalfUI() {
  isopenHalfUI = false;
  if (GameEntry::GameData()->GetBool(TaskManager::kSideOffersFlag, false)) {
    // The smaller time tells which offer holds the place. Money shown gives -10 against, say, 120
    // for diamonds, so money returns; diamonds shown sets both to -10, which is not smaller, so
    // diamonds return.
    if (isAdplace) SlideBack(GetMTime < GetDTime ? getMoney_ : getDiamond_);
    // The halving offer returns only while no halving is in force and its own wait is over.
    if (GameEntry::Data()->TimeHalfNum() == 1 && GetTTime <= 0 && timeHalve_) {
      timeHalve_->SetActive(true);
      SlideBack(timeHalve_);
    }
  }
  if (!GameEntry::Task()->IsChainFinished() && TaskBar) {
    TaskBar->SetActive(true);
    RefreshTask();
  }
  if (isBeginTimeHalf && timeHalfBar_) timeHalfBar_->SetActive(true);
}

void UImain::Update() {
  WatchResearch();
  WatchDoubleIncome();
  WatchTimeHalf();
  WatchIncome();
  WatchGuide();
  // The watches above must come before this return: running rewards and research have to end on
  // time even while the side offers are still locked.
  if (!GameEntry::GameData()->GetBool(TaskManager::kSideOffersFlag, false)) return;
  PlaceSideOffers(static_cast<float>(GetEngine().GetTime().deltaTime));
}

void UImain::WatchResearch() {
  if (!Studying || !data) return;
  // Finished early (or ended otherwise): nothing is left to watch.
  if (!data->Studying()) {
    Studying = false;
    return;
  }
  if (data->RemainUpgradeTime() > 0) return;
  // Cleared before Finish, so that a RefreshStudyItem event handled during that call can set it
  // again for another research without being overwritten.
  Studying = false;
  StudyJobs::Finish(data->ID);
}

void UImain::WatchDoubleIncome() {
  if (!isBegin2money) return;
  double left = TimedRewards::DoubleIncomeLeft();
  if (left > 0) {
    if (doubleTime_) doubleTime_->SetText(Util::Time2String(left));
    return;
  }
  // Lowered before Refresh2MoneyBtn, which raises it again if time is left after all. Until then
  // the watch costs one test per frame.
  isBegin2money = false;
  GameEntry::Data()->Setbs(1);
  Refresh2MoneyBtn();
}

void UImain::WatchTimeHalf() {
  if (!isBeginTimeHalf) return;
  double left = TimedRewards::TimeHalfLeft();
  if (left > 0) {
    if (timeHalfFill_)
      timeHalfFill_->SetFillAmount(static_cast<float>(left / TimedRewards::kTimeHalfSeconds));
    if (timeHalfTime_) timeHalfTime_->SetText(Util::Time2String(left));
    return;
  }
  // Same order as for the double income: the flag goes down first, because RefreshTimeHalf may
  // raise it.
  isBeginTimeHalf = false;
  GameEntry::Data()->SetTimeHalfNum(1);
  RefreshTimeHalf();
}

// The diamond offer comes first; once it was opened and closed the money offer takes its place,
// and the diamond offer returns 300 s after its own closing. The halving offer keeps its own
// rhythm.
void UImain::PlaceSideOffers(float deltaTime) {
  if (!isAdplace && !isopenHalfUI) {
    // At the start both times are 0, so the diamond branch runs. After the diamond offer closes,
    // -10 is below 300 and money slides in; after money closes too, 300 against perhaps 200 lets
    // the diamond offer return when its 200 s are over.
    if (GetMTime < GetDTime) {
      if (GetMTime <= 0 && getMoney_ && !Shown(getMoney_)) {
        SlideIn(getMoney_, kMoneyY);
        iswaitMtime = false;
        GetMTime = -10;
        isAdplace = true;
      }
    } else if (GetDTime <= 0 && getDiamond_ && !Shown(getDiamond_)) {
      SlideIn(getDiamond_, kMoneyY);
      iswaitDtime = false;
      // Makes the money offer overdue as well, so it follows as soon as the diamond offer gives up
      // the place.
      GetMTime = -10;
      GetDTime = -10;
      isAdplace = true;
    }
  }
  // Only positive times count down, so -10 stays put as the mark of an offer that has been placed.
  if (GetMTime > 0 && iswaitMtime) GetMTime -= deltaTime;
  if (GetDTime > 0 && iswaitDtime) GetDTime -= deltaTime;
  // Needs both the reward's own cooldown and the offer's wait to be over. The Shown test stops it
  // from sliding in anew each frame, since -10 still passes the time test.
  if (GameEntry::Data()->timeHalf_cd() == 0 && GetTTime <= 0 && timeHalve_ && !Shown(timeHalve_)) {
    SlideIn(timeHalve_, kHalveY);
    GetTTime = -10;
    iswaitTtime = false;
  }
  if (GetTTime > 0 && iswaitTtime) GetTTime -= deltaTime;
}

void UImain::SlideIn(keel::GameObject* button, float y) {
  keel::Transform& t = button->GetTransform();
  // An earlier slide still running would go on writing x and pull the button away from its new
  // path.
  keel::Kill(&t);
  // Positioned before it is activated, so it does not appear for a moment at its old place.
  t.SetLocalPosition({kOffScreenX, y, 0});
  button->SetActive(true);
  keel::DoLocalMoveX(t, kInX, SlideSeconds());
}

// Does nothing for a hidden or missing button. With hide set, the button is deactivated only when
// the slide ends, and only then can PlaceSideOffers bring it in again.
void UImain::SlideOut(keel::GameObject* button, bool hide) {
  if (!Shown(button)) return;
  keel::Transform& t = button->GetTransform();
  keel::Kill(&t);
  keel::TweenPtr move = keel::DoLocalMoveX(t, kOffScreenX, SlideSeconds());
  if (!hide) return;
  move->SetOwner(this).OnComplete([button] { button->SetActive(false); });
}

// Only moves the button and never activates it. It comes to rest at 89, slightly right of the 85
// that SlideIn uses.
void UImain::SlideBack(keel::GameObject* button) {
  if (!button) return;
  keel::Transform& t = button->GetTransform();
  keel::Kill(&t);
  keel::DoLocalMoveX(t, kBackX, SlideSeconds());
}

}  // namespace Oxbeam
