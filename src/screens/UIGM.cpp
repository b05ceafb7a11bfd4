// Developer panel. Index: start-up and the panel body, showing and hiding, the switches, the set
// commands with their checks, the skips, the files for the developer, the frame-rate counter.
#include "screens/UIGM.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <utility>
#include <vector>

#include "core/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/EventManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "core/UserData.h"
#include "core/UtilExtension.h"
#include "data/DataManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "factory/SiteNames.h"
#include "orders/OrderBook.h"
#include "platform/AdService.h"
#include "platform/FileOffer.h"
#include "platform/HostFiles.h"
#include "platform/Platform.h"
#include "rewards/SDKManager.h"
#include "screens/SaveTransferUI.h"
#include "screens/UImain.h"
#include "tasks/TaskManager.h"

namespace Oxbeam {
namespace {

// What the panel puts on the interface's other parts to hide them (the panel itself stays).
class InterfaceHider : public keel::CanvasGroup {};

// The state is written with colour tags for the label to render, so "FPS" and true give FPS(ON)
// with ON in green.
const char* OnOff(bool on) {
  return on ? "(<color=green>ON</color>)" : "(<color=red>OFF</color>)";
}

std::string Number(double value) {
  return GameDataManager::FormatDouble(value);
}

}  // namespace

// ---- start-up and the panel body -----------------------------------------------------------

void UIGM::Awake() {
  // Set before the layout is loaded, so the instance can be reached even when the body fails to
  // build.
  Instance = this;
  // The layout's parts go straight under this object ("UIGM/btnGM").
  keel::Assets& assets = GetEngine().GetAssets();
  const keel::Json* layout = assets.Load(keel::AssetKind::Panel, kBody);
  const std::string file = keel::Assets::RelativePath(keel::AssetKind::Panel, kBody);
  keel::GameObject* body = GetGameObject();
  // The loop goes through every part even after one fails; the trailing "&& built" keeps the first
  // failure from being overwritten by a later success.
  bool built = layout && layout->contains("children") && (*layout)["children"].is_array();
  if (built)
    for (const keel::Json& part : (*layout)["children"])
      built = GetScene().Instantiate(part, body, false, file) != nullptr && built;
  // Leaving here keeps the widget pointers null and the commands unbound, which is why the methods
  // below test a widget before using it.
  if (!built) {
    keel::Log::Error("开发者面板的界面无法加载:" + file);
    return;
  }
  btnGM = body->Find("btnGM");
  objLogTool = body->Find("objLogTool");
  objGMPanel = body->Find("objGMPanel");
  Connect = body->Find("objGMPanel/Bg/Connect");
  objClearConfirm = body->Find("objGMPanel/ClearConfirm");
  // Logged by hand because this one is fetched as an object and not through Part. Without it
  // ClearData has no question to show, so the save cannot be cleared from the panel.
  if (!objClearConfirm) keel::Log::Error("开发者面板缺少控件:objGMPanel/ClearConfirm");
  txtFPS = Part<keel::Text>("objGMPanel/Bg/Connect/btnFPS/Label");
  txtLog = Part<keel::Text>("objGMPanel/Bg/Connect/btnLog/Label");
  txtAds = Part<keel::Text>("objGMPanel/Bg/Connect/btnAds/Label");
  txtHideUI = Part<keel::Text>("objGMPanel/Bg/Connect/btnHideUI/Label");
  txtTaskID = Part<keel::Text>("objGMPanel/Bg/txtTaskID");
  txtSpeed = Part<keel::Text>("objGMPanel/Bg/txtSpeed");
  txtTips = Part<keel::Text>("objGMPanel/Bg/txtTips");
  speed = Part<keel::Slider>("objGMPanel/Bg/speed");
  Money = Part<keel::InputField>("objGMPanel/Bg/Connect/Money");
  Diamond = Part<keel::InputField>("objGMPanel/Bg/Connect/Diamond");
  TaskID = Part<keel::InputField>("objGMPanel/Bg/Connect/TaskID");
  fpsCounter_ = Part<keel::Text>("FPSCounter");

  if (btnGM)
    if (auto* button = btnGM->GetComponent<keel::Button>())
      button->onClick.AddListener([this] { ShowGMPanel(); });
  Bind("objGMPanel/Bg/Connect/btnAds", &UIGM::OnAdsClick);
  Bind("objGMPanel/Bg/Connect/btnFPS", &UIGM::OnFPSClick);
  Bind("objGMPanel/Bg/Connect/btnLog", &UIGM::OnLogClick);
  Bind("objGMPanel/Bg/Connect/btnHideUI", &UIGM::OnShowUIClick);
  Bind("objGMPanel/Bg/Connect/btnBigSize", &UIGM::SetBigSize);
  Bind("objGMPanel/Bg/Connect/btnResetSize", &UIGM::ResetSize);
  Bind("objGMPanel/Bg/Connect/btnSetMoney", &UIGM::SetMoney);
  Bind("objGMPanel/Bg/Connect/btnSetDiamond", &UIGM::SetDiamond);
  Bind("objGMPanel/Bg/Connect/btnSetTaskID", &UIGM::SetTaskID);
  Bind("objGMPanel/Bg/Connect/btnChangeStateId", &UIGM::ChangeStateId);
  Bind("objGMPanel/Bg/Connect/btnMainUI", &UIGM::openMainUI);
  Bind("objGMPanel/Bg/Connect/btnSkipGuide", &UIGM::skipyd);
  Bind("objGMPanel/Bg/Connect/btnSkipLv", &UIGM::SkipLv);
  Bind("objGMPanel/Bg/Connect/btnSkipShip", &UIGM::SkipShip);
  Bind("objGMPanel/Bg/Connect/btnClearData", &UIGM::ClearData);
  Bind("objGMPanel/Bg/Connect/btnDownload", &UIGM::OnDownloadClick);
  Bind("objGMPanel/Bg/Connect/btnReport", &UIGM::ReportProblem);
  Bind("objGMPanel/ClearConfirm/Box/btnClear", &UIGM::ConfirmClearData);
  Bind("objGMPanel/ClearConfirm/Box/btnCancel", &UIGM::CancelClearData);
  Bind("objGMPanel/Bg/btnClose", &UIGM::HideGMPanel);
  // The slider passes its value along, so it cannot go through Bind, which takes commands without
  // arguments.
  if (speed) speed->onValueChanged.AddListener([this](float v) { OnSpeedChange(v); });
}

void UIGM::Start() {
  // The services exist once every creation step has run.
  if (const TestConfig* config = GameEntry::Config()->GetConfig<TestConfig>()) _config = *config;
  // The ad switch starts from what the SDK reports, and the panel's own copy of the settings is
  // brought in line with it.
  isShowAds = GameEntry::SDK()->AdOpen();
  _config.AdOpen = isShowAds;
  ShowEntryButton(_config.ShowTestButton);
  // The frame-rate and log settings count only together with the test button; otherwise both
  // switches keep their initial values.
  if (_config.ShowTestButton) {
    isShowFPS = _config.ShowFPS;
    isShowLog = _config.ShowConsole;
  }
  if (objLogTool) objLogTool->SetActive(isShowLog);
  if (objGMPanel) objGMPanel->SetActive(false);
  // The question sits inside the panel and is put away on its own, or it would be open when the
  // panel first shows.
  CancelClearData();
  if (fpsCounter_) fpsCounter_->GetGameObject()->SetActive(isShowFPS);
  RefreshSwitchLabels();
}

void UIGM::OnDestroy() {
  // The test leaves Instance alone if another panel has set itself there since.
  if (Instance == this) Instance = nullptr;
}

// Finds a component by its path under the panel. A missing object and a missing component give the
// same log line and null, so callers have to test the result.
template <typename T>
T* UIGM::Part(const char* path) const {
  keel::GameObject* object = GetGameObject()->Find(path);
  T* part = object ? object->GetComponent<T>() : nullptr;
  if (!part) keel::Log::Error(std::string("开发者面板缺少控件:") + path);
  return part;
}

// Ties a button to a member function called on this panel. If the button is missing, Part logs the
// path and the command stays unbound while the others still work.
void UIGM::Bind(const char* path, void (UIGM::*command)()) {
  if (auto* button = Part<keel::Button>(path))
    button->onClick.AddListener([this, command] { (this->*command)(); });
}

// ---- showing and hiding --------------------------------------------------------------------

void UIGM::ShowEntryButton(bool shown) {
  if (!btnGM) return;
  btnGM->SetActive(shown);
  // The entry button's picture is kept fully transparent, shown or not; what changes is whether
  // the object is active.
  if (auto* image = btnGM->GetComponent<keel::Image>()) image->color.a = 0;
}

bool UIGM::IsGMPanelShown() const {
  return objGMPanel && objGMPanel->ActiveSelf();
}

void UIGM::ShowGMPanel() {
  if (!objGMPanel) return;
  Tip("");
  // Old amounts are emptied so that a stray click cannot set them again. The task field keeps its
  // text.
  if (Money) Money->SetText("");
  if (Diamond) Diamond->SetText("");
  RefreshSpeedLabel();
  RefreshTaskLabel();
  objGMPanel->SetActive(true);
  RefreshSwitchLabels();
  // The map must not pan under the panel; it comes back as it was when the panel hides.
  if (CameraManager* camera = GameEntry::Camera();
      camera && camera->IsEnableCameraTouch() && !_needLockCameraTouch) {
    // Remembers that this panel was the one to turn the touch off. Showing the panel twice does
    // not disturb it, as the touch is already off the second time.
    _needLockCameraTouch = true;
    camera->EnableCameraTouch(false);
  }
  // Done after the panel is active and its labels have their texts, so the layout is worked out
  // from the final contents.
  keel::LayoutGroup::RebuildLayout(Connect);
}

void UIGM::HideGMPanel() {
  if (!objGMPanel) return;
  // An open question is closed with the panel, so it does not wait there at the next opening.
  CancelClearData();
  objGMPanel->SetActive(false);
  // Touch that was already off when the panel opened stays off, since this flag was not set then.
  if (_needLockCameraTouch)
    if (CameraManager* camera = GameEntry::Camera()) camera->EnableCameraTouch(true);
  _needLockCameraTouch = false;
}

// ---- switches -------------------------------------------------------------------------------

void UIGM::RefreshSwitchLabels() {
  if (txtAds) txtAds->SetText(UtilExtension::AsLocalization("广告") + OnOff(isShowAds));
  if (txtFPS) txtFPS->SetText(std::string("FPS") + OnOff(isShowFPS));
  if (txtLog) txtLog->SetText(std::string("Log") + OnOff(isShowLog));
  // This label names what a click will do, not the present state: a visible interface reads as
  // "hide".
  if (txtHideUI) txtHideUI->SetText(UtilExtension::AsLocalization(isShowUI ? "隐藏UI" : "显示UI"));
}

void UIGM::OnAdsClick() {
  isShowAds = !isShowAds;
  _config.AdOpen = isShowAds;
  // The SDK holds the setting in use; the flag and the config copy serve the panel's display.
  GameEntry::SDK()->SetAdOpen(isShowAds);
  RefreshSwitchLabels();
}

void UIGM::OnFPSClick() {
  isShowFPS = !isShowFPS;
  // Hiding the counter changes only its object; CountFrame goes on measuring, so a fresh figure is
  // soon there when it returns.
  if (fpsCounter_) fpsCounter_->GetGameObject()->SetActive(isShowFPS);
  RefreshSwitchLabels();
}

void UIGM::OnLogClick() {
  isShowLog = !isShowLog;
  if (objLogTool) objLogTool->SetActive(isShowLog);
  RefreshSwitchLabels();
}

void UIGM::OnShowUIClick() {
  isShowUI = !isShowUI;
  ShowInterface(isShowUI);
  RefreshSwitchLabels();
}

// Every other part of the interface root fades out; the panel stays, so the interface can be
// brought back.
void UIGM::ShowInterface(bool shown) {
  keel::GameObject* root = GetEngine().GetUI().Root();
  for (std::size_t i = 0; i < root->ChildCount(); ++i) {
    keel::GameObject* part = root->GetChild(i);
    if (part == GetGameObject()) continue;
    auto* hider = part->GetComponent<InterfaceHider>();
    // Bringing the interface back adds no components: a part without a hider was not hidden by
    // this panel.
    if (!hider && shown) continue;
    // The hider has its own type, so a CanvasGroup that a part already uses for its own fading is
    // neither found nor changed here.
    if (!hider) hider = part->AddComponent<InterfaceHider>();
    hider->alpha = 0;
    hider->blocksRaycasts = false;
    // The hider is switched off instead of removed. Its alpha stays at 0 and it can be switched on
    // again at the next hiding.
    hider->SetEnabled(!shown);
  }
}

void UIGM::SetBigSize() {
  if (CameraManager* camera = GameEntry::Camera()) camera->BigSize();
}

void UIGM::ResetSize() {
  if (CameraManager* camera = GameEntry::Camera()) camera->ResetSize();
}

void UIGM::OnSpeedChange(float value) {
  // The value goes to the engine's time scale as it is, so the slider's own range sets the limits.
  GetEngine().SetTimeScale(value);
  RefreshSpeedLabel();
}

void UIGM::RefreshSpeedLabel() {
  if (!txtSpeed) return;
  char value[32];
  // The %g form drops needless zeros: 2 is shown as 2 and 1.5 as 1.5. Without a slider the label
  // says 1.
  std::snprintf(value, sizeof value, "%g", speed ? speed->Value() : 1.0f);
  txtSpeed->SetText(UtilExtension::AsLocalization(
      "游戏速度:**", std::string("<color=green>") + value + "</color>"));
}

// ---- set commands ---------------------------------------------------------------------------

void UIGM::Tip(const std::string& text) {
  if (txtTips) txtTips->SetText(text);
}

std::optional<double> UIGM::ReadNumber(keel::InputField* field, const char* what, bool whole) {
  std::string text = field ? field->GetText() : "";
  double value = 0;
  // A whole number equals its own floor, so 3 passes and 3.5 is refused. A missing field reads as
  // empty text.
  if (!GameDataManager::ParseDouble(text, &value) || (whole && value != std::floor(value))) {
    std::string problem = std::string("开发者面板:") + what + (whole ? "需要整数:" : "需要数字:") +
                          (text.empty() ? "(空)" : text);
    keel::Log::Warning(problem);
    Tip("<color=red>" + problem + "</color>");
    // The problem is already in the log and in the tip, so callers just return without changing
    // anything.
    return std::nullopt;
  }
  return value;
}

double UIGM::Clamp(double value, double low, double high, const char* what) {
  // Raised to low first, then cut to high: 12 in the range 1 to 8 gives 8, and -4 gives 1. For NaN
  // fmax returns the other argument, so the result is low. A changed value is logged.
  double kept = std::fmin(std::fmax(value, low), high);
  if (kept != value)
    keel::Log::Warning(std::string("开发者面板:") + what + Number(value) + "超出范围(" +
                       Number(low) + "~" + Number(high) + "),改为" + Number(kept));
  return kept;
}

void UIGM::SetMoney() {
  std::optional<double> value = ReadNumber(Money, "钞票", false);
  if (!value) return;
  // The upper end is the largest finite double, so an infinite amount becomes finite here.
  double money = Clamp(*value, 0, std::numeric_limits<double>::max(), "钞票");
  GameEntry::Data()->SetMoney(money);
  // Sent after the amount is set, so that whoever listens reads the new value.
  GameEntry::Event()->Send(EventID::RefreshDataUI);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  Tip(UtilExtension::AsLocalization("钞票设置成功:**", Number(money)));
}

void UIGM::SetDiamond() {
  std::optional<double> value = ReadNumber(Diamond, "钻石", true);
  if (!value) return;
  // Up to 1e15, which is below 2^53, a double holds whole numbers exactly.
  double diamonds = Clamp(*value, 0, 1e15, "钻石");
  DataManager* data = GameEntry::Data();
  // The balance is set through the spend and add calls: with 120 held and 500 typed, 120 are spent
  // and then 500 added.
  data->UseDiamond(data->Diamond());
  data->AddDiamond(diamonds);
  GameEntry::Event()->Send(EventID::RefreshMoney);
  Tip(UtilExtension::AsLocalization("钻石设置成功:**", Number(diamonds)));
}

namespace {
// The highest n with a row "task_" + n (tasks are numbered from 1 without gaps).
int LastTaskNumber() {
  // Tries one number past the last one found: with task_1 to task_3 the try for task_4 fails and
  // the result is 3. Without task_1 it is 0.
  int n = 0;
  while (GameEntry::Data()->GetTaskData("task_" + std::to_string(n + 1))) ++n;
  return n;
}
}  // namespace

void UIGM::SetTaskID() {
  std::optional<double> value = ReadNumber(TaskID, "任务ID", true);
  if (!value) return;
  DataManager* data = GameEntry::Data();
  int last = LastTaskNumber();
  // Must come before the clamp, because a range of 1 to 0 would give 0 and there would be no row
  // to point at.
  if (last == 0) {
    keel::Log::Warning("开发者面板:任务表是空的");
    return;
  }
  // The range 1 to last is exactly the rows that were just found, so the row fetched next exists
  // and is used without a test.
  int n = static_cast<int>(Clamp(*value, 1, last, "任务ID"));
  const TaskData* target = data->GetTaskData("task_" + std::to_string(n));
  // Everything is reopened before the earlier tasks are completed, so jumping back works too: 4
  // leaves 1 to 3 done, and 4 and later ones open.
  for (TaskData& task : data->GetAllTaskData()) task.SetIsCompleted(false);
  for (int i = 1; i < n; ++i)
    if (TaskData* done = data->GetTaskData("task_" + std::to_string(i))) done->SetIsCompleted(true);
  TaskManager* chain = GameEntry::Task();
  // The task manager's current state is moved to the target's stage as well, since the completed
  // flags alone do not change it.
  chain->curStateID = target->StateID;
  chain->SetTaskStateID(target->StateID);
  // Both events follow the table and the stage changes, so the refreshed interface sees them
  // together.
  GameEntry::Event()->Send(EventID::RefreshDataUI);
  GameEntry::Event()->Send(EventID::RefreshTaskUI);
  RefreshTaskLabel();
  Tip(UtilExtension::AsLocalization("任务ID设置成功:**", std::to_string(n)));
}

void UIGM::ChangeStateId() {
  // Reads the same field as SetTaskID, here as a stage number. The stored stage changes, but the
  // tasks' completed flags do not.
  std::optional<double> value = ReadNumber(TaskID, UserData::TaskStage, true);
  if (!value) return;
  int stage = static_cast<int>(Clamp(*value, 1, TaskManager::MaxState, UserData::TaskStage));
  GameEntry::GameData()->SetInt(UserData::TaskStage, stage);
  // The task bar shows the new stage at once.
  GameEntry::Event()->Send(EventID::RefreshTask);
}

void UIGM::RefreshTaskLabel() {
  if (!txtTaskID) return;
  // With no task to show, the label uses a word from the language table in place of an ID.
  std::optional<TaskData> first = GameEntry::Task()->GetFirstTaskData();
  std::string id = first ? first->ID : UtilExtension::AsLocalization("开发者_无");
  txtTaskID->SetText(
      UtilExtension::AsLocalization("当前任务ID:**", "<color=green>" + id + "</color>"));
}

// ---- skips ----------------------------------------------------------------------------------

void UIGM::openMainUI() {
  UIManager* ui = GameEntry::UI();
  // The test is on the whole layer: if some other panel is in it, the command still takes the
  // closing branch and the main screen is not opened.
  if (GetEngine().GetUI().Panels().LayerObject(UILevel::Common)->ChildCount() == 0)
    ui->OpenUI<UImain>(UILevel::Common);
  else
    ui->CloseUI<UImain>();
}

void UIGM::skipyd() {
  // Two stored flags are set and no event is sent from here, so a screen already open is not told.
  GameEntry::GameData()->SetBool(GuideFlags::AllTapAreasUnlocked, true);
  GameEntry::GameData()->SetBool(OrderBook::TutorialAccepted, true);
}

void UIGM::SkipLv() {
  // The level becomes the number of rows in the level table: 30 rows give level 30.
  GameEntry::Data()->SetUserLv(static_cast<int>(GameEntry::Data()->GetAllLvInfoData().size()));
}

void UIGM::ReportProblem() {
  // The same report as SaveTransferUI::ReportNow writes, but the result goes to this panel's tip
  // line.
  std::string why;
  std::optional<std::filesystem::path> file = Platform::GetHostFiles().WriteProblemReport(&why);
  Tip(file ? GameEntry::Localization()->GetValue("问题报告已保存到:") + "\n" +
                 SaveTransferUI::ShownPath(*file)
           : GameEntry::Localization()->GetValue("问题报告无法写入") + " " + why);
}

void UIGM::SkipShip() {
  DataManager* data = GameEntry::Data();
  // Ships and sites are raised across their whole tables; the cars and staff below go to named
  // sites only.
  for (ShipInfoData& ship : data->GetAllShipInfoData()) ship.SetCurrentLv(3);
  for (BuildingTData& site : data->GetAllBuildingTData()) site.SetCurrentLv(5);
  for (const char* site :
       {Sites::WoodCollect, Sites::WoodTransport, Sites::IronCollect, Sites::IronTransport})
    if (BuildingTData* b = data->GetBuildingTData(site)) b->SetCarNum(2);
  // The two collecting sites get staff as well as cars, the transport sites cars alone. A site
  // without a row is passed over.
  for (const char* site : {Sites::WoodCollect, Sites::IronCollect})
    if (BuildingTData* b = data->GetBuildingTData(site)) b->SetStaffNum(3);
  GameEntry::GameData()->SetBool(GuideFlags::PlayerFinishedTask, true);
}

// ---- files for the developer ----------------------------------------------------------------

void UIGM::OnDownloadClick() {
  // Each file ends up in one of three groups: handed over by the front-end, kept where it lies, or
  // not there yet. The tip names the groups that are not empty.
  std::string handed, missing;
  std::vector<std::filesystem::path> kept;
  auto add = [](std::string& list, const std::string& item) {
    list += (list.empty() ? "" : ", ") + item;
  };
  const std::pair<std::filesystem::path, const char*> files[] = {
      {Platform::GetAdService().TrackedEventsFile(), "统计"}, {keel::Log::FilePath(), "日志"}};
  for (const auto& [file, what] : files) {
    // With an error code the file test does not throw; a path that cannot be looked at counts as
    // missing.
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
      add(missing, what);
      continue;
    }
    // A refused offer is no failure: the file is still on disk, and the tip says where.
    if (Platform::GetFileOffer().Offer(file, file.filename().string()))
      add(handed, file.filename().string());
    else
      kept.push_back(file);
  }
  // Files kept in one folder are named once with it, so the tip stays on its line.
  std::string where;
  // For an empty list all_of is true without running the test, so front() is not reached here. The
  // line that adds the folder therefore checks for emptiness itself.
  bool oneFolder = std::all_of(kept.begin(), kept.end(), [&](const std::filesystem::path& f) {
    return f.parent_path() == kept.front().parent_path();
  });
  for (const std::filesystem::path& file : kept)
    add(where, oneFolder ? file.filename().string() : file.string());
  // Files a.txt and b.txt in /data read as "/data:a.txt, b.txt"; from different folders each is
  // listed with its full path.
  if (oneFolder && !kept.empty()) where = kept.front().parent_path().string() + ":" + where;
  std::string tip;
  if (!handed.empty()) tip = "已下载:" + handed;
  // The separator is put in only after an earlier part, so the tip does not begin with one
  // whichever group comes first.
  if (!where.empty()) tip += (tip.empty() ? "" : "; ") + std::string("文件在") + where;
  if (!missing.empty()) tip += (tip.empty() ? "" : "; ") + std::string("还没有") + missing + "文件";
  keel::Log::Info("开发者面板:" + tip);
  Tip(tip);
}

// First of two steps: this opens the question, and ConfirmClearData does the wiping.
void UIGM::ClearData() {
  // Without its question the save is never wiped: one stray tap must not end a game.
  if (objClearConfirm) objClearConfirm->SetActive(true);
}

bool UIGM::IsClearConfirmShown() const {
  // Asks for the whole hierarchy, so a question still marked active inside a hidden panel does not
  // count as shown.
  return objClearConfirm && objClearConfirm->ActiveInHierarchy();
}

void UIGM::ConfirmClearData() {
  // The wipe goes ahead only while the question is in view, even if this is called without a click
  // on its button.
  if (!IsClearConfirmShown()) return;
  objClearConfirm->SetActive(false);
  keel::Log::Info("开发者面板:清除全部数据");
  GameEntry::SDK()->ClearUserData();
  // The wipe comes first, then the quit request, without the SetPaused step that
  // QuitConfirmUI::Quit takes to have the save written.
  GetEngine().RequestQuit();
}

void UIGM::CancelClearData() {
  if (objClearConfirm) objClearConfirm->SetActive(false);
}

// ---- frame-rate counter ---------------------------------------------------------------------

void UIGM::Update() {
  CountFrame(static_cast<float>(GetEngine().GetTime().unscaledDeltaTime));
  if (!isShowUI) ShowInterface(false);  // parts made since the interface was hidden
}

// Counted in real time, so a paused game (time scale 0) still shows how fast it draws.
void UIGM::CountFrame(float deltaTime) {
  ++FrameCount;
  timePassed += deltaTime;
  // The figure is an average over slightly more than a second: 61 frames in 1.02 s give 59.8,
  // shown as 60. Until then the frames just add up.
  if (timePassed <= 1) return;
  FPS = static_cast<float>(FrameCount) / timePassed;
  FrameCount = 0;
  timePassed = 0;
  // The limits belong to the better colour: exactly 30 is yellow and exactly 45 is green. The
  // unrounded value decides, so 29.8 reads as 30 but is red.
  FPSColor = FPS < 30   ? keel::Color{1, 0, 0, 1}
             : FPS < 45 ? keel::Color{1, 0.92f, 0.016f, 1}
                        : keel::Color{0, 1, 0, 1};
  // FPS and FPSColor are up to date even when the layout has no counter to show them.
  if (!fpsCounter_) return;
  char text[32];
  std::snprintf(text, sizeof text, "FPS: %.0f", FPS);
  fpsCounter_->SetText(text);
  fpsCounter_->color = FPSColor;
}

KEEL_REGISTER_COMPONENT(UIGM);

}  // namespace Oxbeam
