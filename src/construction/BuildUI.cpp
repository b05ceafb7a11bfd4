// A construction ends on the site's watcher or through it: the early finish pays and then calls
// the watcher's own construction end, whose BuildFinish closes this panel.
#include "construction/BuildUI.h"

#include "construction/BuildBusy.h"
#include "construction/UpgradeRules.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "core/UtilExtension.h"
#include "data/BuildingTData.h"
#include "data/DataManager.h"
#include "data/TableMath.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/BuildingManage.h"
#include "factory/SiteNames.h"
#include "factory/UIBuildingMange.h"
#include "platform/Platform.h"
#include "rewards/Shortfall.h"

namespace Oxbeam {
namespace {
// A tap on a site opens this panel once the camera has arrived.
[[maybe_unused]] const bool kOpens = BuildingManage::SetPanelOpener(
    SitePanel::Build, [] { GameEntry::UI()->OpenUI<BuildUI>(UILevel::PopUI); });

void Play(const char* sound) {
  GameEntry::Audio()->PlaySound(sound);
}
}  // namespace

// Only these four sites have a construction of their own. For the others init() shows a tip naming
// the chain's collection area, and builded() and StartBuilding() refuse them.
bool BuildUI::BuiltByConstruction(const std::string& siteID) {
  return siteID == Sites::WoodCollect || siteID == Sites::IronCollect ||
         siteID == Sites::WoodLine2 || siteID == Sites::IronLine2;
}

// Any name outside WoodChain gives the iron collection area, an unknown one too, so the caller
// must pass a site of one of the two chains.
std::string BuildUI::ChainSite(const std::string& siteID) {
  for (const char* wood : Sites::WoodChain)
    if (siteID == wood) return Sites::WoodCollect;
  return Sites::IronCollect;
}

// Every test comes before the first write, so a refusal leaves the site, the slot and the money as
// they were. True means the job holds the slot and the fee is paid.
bool BuildUI::StartBuilding(const std::string& siteID) {
  DataManager* data = GameEntry::Data();
  BuildingTData* site = data->GetBuildingData(siteID);
  if (!site || !BuiltByConstruction(siteID) || site->CurrentLv() != 0 || site->building()) {
    keel::Log::Warning(siteID + ": no construction can start here");
    return false;
  }
  // Read once, so that the amount compared is the amount charged. Money equal to the fee is
  // enough.
  int fee = site->UpFee();
  if (data->Money() < fee || !UpgradeRules::SlotFree()) {
    keel::Log::Warning(siteID + ": the construction needs money and a free construction slot");
    return false;
  }
  site->Setbuilding(true);
  site->SetUpgradCan(false);
  data->SetbuildingNum(0);
  // BuildBusy finds the running job through this ID.
  data->SetbuildingID(siteID);
  site->SetBeginBuildTime(Platform::Now());
  data->UseMoney(fee);
  // Sent after the payment, so listeners read the reduced sum.
  GameEntry::Event()->Send(EventID::RefreshMoney);
  return true;
}

void BuildUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  SitePanelBase::OnInit(uiData);
  data_ = BindData<BuildUIData>(uiData);
  diamondButton_ = w_.Object("Bg/Button_Diamond");
  diamondPrice_ = w_.TextAt("Bg/Button_Diamond/Price/Num");
  progress_ = w_.ImageAt("Bg/Progress/Fill");
  time_ = w_.TextAt("Bg/TimeBox/Time");
  w_.OnClick("Bg/Header/CloseBtn", [this] { Leave(Exit::PopOut); });
  w_.OnClick("Bg/Button_unlock", [this] { builded(); });
  w_.OnClick("Bg/Button_Diamond", [this] { FinishBuild(); });
  w_.OnClick("Bg/Button_red", [this] { moveto(); });
}

// The site comes from BuildingManage::PanelSite(), not from uiData, so it must be set before the
// panel opens.
void BuildUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  UIBase::OnOpen(uiData);
  if (bg_) GameEntry::Util()->DoScale(bg_);
  ismoveTo = UIBuildingMange::Instance()->ismoveTo;
  BuildingName = BuildingManage::PanelSite();
  buildinginfo = GameEntry::Data()->GetBuildingTData(BuildingName);
  init();
}

// Everything optional is hidden first and then one state is shown, which makes this safe to call
// again whenever the site changes. The order of the tests decides: under construction, already
// built, built along with its chain, research missing, ready to start.
void BuildUI::init() {
  w_.Hide({"Bg/Button_unlock", "Bg/Button_Diamond", "Bg/ResearchBox", "Bg/Button_red"});
  if (!buildinginfo) {
    keel::Log::Error("BuildUI: no site " + BuildingName + " to build");
    return;
  }
  w_.SetLocalized("Bg/Header/Title", BuildingName);
  w_.SetLocalized("Bg/Des", buildinginfo->Des);
  w_.SetIcon("Bg/Icon", buildinginfo->IconName);
  w_.SetIcon("Bg/Picture", buildinginfo->PreviewPictureNameBig);
  float wait = ListAt(buildinginfo->WaitTime, 0, buildinginfo->ID, "WaitTime");
  if (buildinginfo->building()) {
    // The button must be active before Update(), which returns at once while it is hidden.
    w_.SetActive("Bg/Button_Diamond", true);
    Update();
    return;
  }
  if (progress_) progress_->SetFillAmount(0);
  if (time_) time_->SetText(Util::Time2String(wait));
  if (buildinginfo->CurrentLv() > 0) return;  // built meanwhile: nothing to offer
  if (!BuiltByConstruction(BuildingName)) {
    w_.SetActive("Bg/ResearchBox", true);
    w_.SetLocalized("Bg/ResearchBox/Tip", "建成" + ChainSite(BuildingName) + "后一起建成");
    return;
  }
  std::string relyon = UpgradeRules::RelyonAt(*buildinginfo, 0);
  if (!UpgradeRules::RequirementMet(relyon)) {
    w_.SetActive("Bg/Button_red", true);
    w_.SetActive("Bg/ResearchBox", true);
    w_.SetLocalized("Bg/ResearchBox/Tip",
                    "需要完成研究：" + UpgradeRules::RequiredResearch(relyon));
    return;
  }
  w_.SetActive("Bg/Button_unlock", true);
  w_.SetText("Bg/Button_unlock/Price/Num", UtilExtension::int2String(buildinginfo->UpFee()));
  ShowUsable();
}

// Touches only the unlock button, so a change of money needs no full init().
void BuildUI::ShowUsable() {
  if (!buildinginfo || buildinginfo->building() || buildinginfo->CurrentLv() > 0) return;
  w_.SetUsable("Bg/Button_unlock", GameEntry::Data()->Money() >= buildinginfo->UpFee());
}

void BuildUI::Update() {
  if (!buildinginfo || !buildinginfo->building() || !diamondButton_ ||
      !diamondButton_->ActiveSelf())
    return;
  // Price and bar both follow the remaining time: with a wait of 60 and 45 remaining, the bar gets
  // 15 of 60 and the price is that of 45. An empty WaitTime counts as a wait of 0.
  double remain = buildinginfo->RemainTime();
  float wait = buildinginfo->WaitTime.empty() ? 0 : buildinginfo->WaitTime[0];
  if (diamondPrice_)
    diamondPrice_->SetText(UtilExtension::int2String(UpgradeRules::DealDnum(remain)));
  w_.SetUsable("Bg/Button_Diamond", GameEntry::Data()->Diamond() >= UpgradeRules::DealDnum(remain));
  if (progress_) progress_->SetFillAmount(PanelWidgets::Part(wait - remain, wait));
  if (time_) time_->SetText(Util::Time2String(remain));
}

// The site is tested again because it may have changed since init() drew the button. Money is
// tested before the slot, so a player who lacks both gets the shortfall offer, not the busy panel.
void BuildUI::builded() {
  Play("TX_Sn_button");
  if (!buildinginfo || IsClosing()) return;
  if (!BuiltByConstruction(BuildingName) || buildinginfo->CurrentLv() != 0 ||
      buildinginfo->building() ||
      !UpgradeRules::RequirementMet(UpgradeRules::RelyonAt(*buildinginfo, 0))) {
    keel::Log::Warning(BuildingName + ": no construction can start here");
    init();
    return;
  }
  if (GameEntry::Data()->Money() < buildinginfo->UpFee()) {
    Shortfall::Money([] { GameEntry::UI()->CloseUI<BuildUI>(); });
    return;
  }
  if (!UpgradeRules::SlotFree()) {
    GameEntry::UI()->OpenUI<BuildBusy>(UILevel::PopUI);
    return;
  }
  if (!StartBuilding(BuildingName)) return;
  w_.SetActive("Bg/Button_unlock", false);
  w_.SetActive("Bg/Button_Diamond", true);
  Update();
  GameDataManager* store = GameEntry::GameData();
  // The first construction recorded in the save closes the panel at once; later ones leave it open
  // on the progress.
  if (!store->GetBool(kFirstBuildFlag, false)) {
    store->SetBool(kFirstBuildFlag, true);
    CloseNow();
  }
}

// Only a refusal redraws the panel from the site's present state.
void BuildUI::FinishBuild() {
  Play("TX_Sn_button");
  if (!buildinginfo || IsClosing()) return;
  // The construction's end sends BuildFinish, which closes this panel.
  if (UpgradeRules::FinishEarly(BuildingName) == UpgradeRules::Finish::Refused) init();
}

void BuildUI::moveto() {
  if (!buildinginfo || IsClosing()) return;
  // The same level 0 entry that init() reads, so the research opened is the one the tip names.
  std::string relyon = UpgradeRules::RelyonAt(*buildinginfo, 0);
  UpgradeRules::GoToResearch(buildinginfo->Researchname, UpgradeRules::RequiredResearch(relyon));
  CloseNow();
}

// These fields belong to shared objects that outlive the panel, so they are reset here, or the
// closed panel's site would still count as open.
void BuildUI::OnClose() {
  UIBase::OnClose();
  UIBuildingMange::Instance()->ismoveTo = false;
  BuildingManage* taps = BuildingManage::Instance();
  taps->isopen = false;
  taps->hitname.clear();
}

// Update() relies on the null button to stop, and checks the other pointers before use.
void BuildUI::ClearUIComponents() {
  SitePanelBase::ClearUIComponents();
  diamondButton_ = nullptr;
  diamondPrice_ = time_ = nullptr;
  progress_ = nullptr;
}

void BuildUI::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  // The parameters are not read, so the end of any site's construction closes the panel.
  if (eventID == EventID::BuildFinish) {
    CloseNow();
  } else if (eventID == EventID::RefreshBUildingInfo && !IsClosing()) {
    // Skipped while closing, so a panel on its way out is not redrawn.
    init();
  } else if (eventID == EventID::RefreshMoney || eventID == EventID::RefreshDataUI) {
    ShowUsable();
  }
}

}  // namespace Oxbeam
