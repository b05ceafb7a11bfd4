// The export, import and report pop-up: one body, its title, message and buttons set by mode.
#include "screens/SaveTransferUI.h"

#include <cstdio>
#include <cstring>

#include "core/AudioManager.h"
#include "core/GameEntry.h"
#include "core/LocalizationManager.h"
#include "core/LocalizationText.h"
#include "core/UIManager.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/FileOffer.h"
#include "platform/HostFiles.h"
#include "platform/Platform.h"
#include "screens/UImain.h"

namespace Oxbeam {
namespace {

// "{0}", "{1}" … of a language's line replaced by the values, wherever the language puts them.
std::string Fill(std::string line, std::initializer_list<std::string> values) {
  // Marks are numbered by position in the list: "{0} of {1}" with 3 and 9 gives "3 of 9". One
  // occurrence of each mark is replaced, and a line that lacks a mark simply goes without that
  // value.
  int n = 0;
  for (const std::string& value : values) {
    char mark[16];
    std::snprintf(mark, sizeof mark, "{%d}", n++);
    if (std::size_t at = line.find(mark); at != std::string::npos)
      line.replace(at, std::strlen(mark), value);
  }
  return line;
}

const char* TitleKey(SaveTransferUI::Mode mode) {
  switch (mode) {
    case SaveTransferUI::Mode::Export:
      return "导出存档";
    case SaveTransferUI::Mode::Import:
      return "导入存档";
    case SaveTransferUI::Mode::Report:
      return "报告问题";
  }
  return "";
}

}  // namespace

void SaveTransferUI::OnInit(std::shared_ptr<UIPanelData> uiData) {
  ScreenPopup::OnInit(uiData);
  PathField = WidgetPart<keel::InputField>("Bg/PathField");
  btnCheck = Widget("Bg/btnCheck");
  btnLoad = Widget("Bg/btnLoad");
  OnClick("Bg/btnClose", [this] { Close(); });
  OnClick("Bg/btnCheck", [this] { CheckFile(); });
  OnClick("Bg/btnLoad", [this] { LoadFile(); });
  // Ending an edit of the path runs the same check as the button.
  if (PathField) PathField->onEndEdit.AddListener([this](const std::string&) { CheckFile(); });
}

void SaveTransferUI::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  // The mode decides everything below, so the data is bound before the base class opens the
  // pop-up.
  data_ = BindData<SaveTransferUIData>(uiData);
  ScreenPopup::OnOpen(uiData);
  // Open also calls this on a panel that is already showing, so bytes checked for an earlier file
  // have to go.
  checked_.clear();
  loading_ = false;
  if (auto* title = WidgetPart<LocalizationText>("Bg/Title"))
    title->ChangeKey(TitleKey(data_->mode));
  ShowImportInput(data_->mode == Mode::Import);
  switch (data_->mode) {
    case Mode::Export:
      ExportNow();
      break;
    case Mode::Report:
      ReportNow();
      break;
    case Mode::Import:
      // The path goes through the field because CheckFile reads it from there, whether it was
      // typed or dropped.
      if (PathField) PathField->SetText(data_->path);
      if (!data_->path.empty()) {
        CheckFile();
      } else if (Platform::GetHostFiles().ChooseImport()) {
        // The page's own chooser: the file comes back as a drop, which fills this panel.
        ShowImportInput(false);
        Say(Text("选择一个 .oxsave 存档文件"));
      } else {
        Say(Text("输入或拖入一个 .oxsave 存档文件的路径"));
      }
      break;
  }
}

void SaveTransferUI::Open(Mode mode, const std::string& path) {
  auto data = std::make_shared<SaveTransferUIData>();
  data->mode = mode;
  data->path = path;
  UIManager* ui = GameEntry::UI();
  // A second drop while the panel is open looks at the new file in the same panel.
  if (SaveTransferUI* open = ui->GetUI<SaveTransferUI>(); open && !open->Closing()) {
    // Running the opening step again replaces the data and resets the panel. One that is already
    // popping out is not reused.
    open->OnOpen(data);
    return;
  }
  ui->OpenUI<SaveTransferUI>(UILevel::PopUI, data);
}

void SaveTransferUI::OfferImport(const std::string& path) {
  if (!GameEntry::UI()->GetUI<UImain>()) {
    keel::Log::Info("拖入的文件在主界面打开后才能导入:" + path);
    return;
  }
  Open(Mode::Import, path);
}

std::string SaveTransferUI::ShownPath(const std::filesystem::path& file) {
  if (!file.has_parent_path()) return file.string();
  // Joining an empty part leaves the separator at the end of the folder: /home/a/x.oxsave becomes
  // "/home/a/" and "x.oxsave". A bare file name has no folder and stays on one line.
  return (file.parent_path() / "").string() + "\n" + file.filename().string();
}

std::string SaveTransferUI::Text(const std::string& key) const {
  return GameEntry::Localization()->GetValue(key);
}

void SaveTransferUI::Say(const std::string& text) {
  if (auto* des = WidgetPart<keel::Text>("Bg/Des")) des->SetText(text);
}

void SaveTransferUI::ShowImportInput(bool shown) {
  if (keel::GameObject* field = Widget("Bg/PathField")) field->SetActive(shown);
  if (btnCheck) btnCheck->SetActive(shown);
  // The load button is hidden in either case; CheckFile brings it out once a file has passed.
  if (btnLoad) btnLoad->SetActive(false);
}

void SaveTransferUI::ExportNow() {
  std::filesystem::path file = SaveTransfer::ExportPath();
  std::string why;
  SaveTransfer::Refusal refusal = SaveTransfer::Export(file, &why);
  if (refusal == SaveTransfer::Refusal::None) {
    Say(Text("存档已导出到:") + "\n" + SaveTransferUI::ShownPath(file));
    // The export is already on disk at this point; the offer hands it to the front-end under its
    // plain name.
    Platform::GetFileOffer().Offer(file, file.filename().string());
  } else {
    Say(Text(SaveTransfer::RefusalKey(refusal)) + "\n" + why);
  }
}

void SaveTransferUI::ReportNow() {
  std::string why;
  // An empty result means no report was written, and why then holds the reason shown to the
  // player.
  std::optional<std::filesystem::path> file = Platform::GetHostFiles().WriteProblemReport(&why);
  if (file)
    Say(Text("问题报告已保存到:") + "\n" + SaveTransferUI::ShownPath(*file) + "\n" +
        Text("请把这个文件发给我们，并写几句发生了什么"));
  else
    Say(Text("问题报告无法写入") + "\n" + why);
}

void SaveTransferUI::CheckFile() {
  // Once an import has been accepted no other file may be looked at, as the swap is already
  // requested.
  if (loading_ || !PathField) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  std::string path = PathField->GetText();
  // A path pasted with its quotes, or with the file manager's "file://", is the same file.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    path.pop_back();
    path.erase(0, 1);
  }
  if (path.rfind("file://", 0) == 0) path.erase(0, 7);
  // Dropped before the new file is read, so a refusal cannot leave the previous file's bytes ready
  // to load.
  checked_.clear();
  if (btnLoad) btnLoad->SetActive(false);
  std::string bytes, why;
  SavePreview preview;
  SaveTransfer::Refusal refusal = SaveTransfer::Read(path, &bytes, &why);
  // Inspect runs only on bytes that were read; either step's refusal ends in the one message
  // below.
  if (refusal == SaveTransfer::Refusal::None)
    refusal = SaveTransfer::Inspect(bytes, &preview, &why);
  if (refusal != SaveTransfer::Refusal::None) {
    keel::Log::Warning("存档导入被拒绝:" + why);
    Say(Text(SaveTransfer::RefusalKey(refusal)) + "\n" + why);
    return;
  }
  // The bytes are kept instead of the path, so LoadFile imports what the preview showed even if
  // the file on disk changes meanwhile.
  checked_ = std::move(bytes);
  Say(Fill(Text("等级 {0} · 阶段 {1} · 金钱 {2}"),
           {std::to_string(preview.level), std::to_string(preview.stage),
            Util::Num2String(preview.money)}) +
      "\n" + Fill(Text("导出于 {0}"), {preview.exported}) + "\n" +
      Fill(Text("载入后将替换当前游戏，当前存档保存在 {0}"),
           {SaveTransfer::KeptSave().filename().string()}));
  // Shown last, when both the preview and the bytes behind it are in place.
  if (btnLoad) btnLoad->SetActive(true);
}

void SaveTransferUI::LoadFile() {
  // Empty bytes mean that no file has passed the check since the panel was opened or last checked.
  if (loading_ || checked_.empty()) return;
  GameEntry::Audio()->PlaySound("TX_Sn_button");
  std::string why;
  SaveTransfer::Refusal refusal = SaveTransfer::Import(checked_, &why);
  // The import checks the bytes again and writes a file, so it can still refuse after a good
  // preview. The check button stays, and a new check can bring the load button back.
  if (refusal != SaveTransfer::Refusal::None) {
    Say(Text(SaveTransfer::RefusalKey(refusal)) + "\n" + why);
    if (btnLoad) btnLoad->SetActive(false);
    return;
  }
  // Import has only asked for the swap. Until it happens this flag turns further checks and loads
  // away.
  loading_ = true;
  Say(Text("正在载入存档…"));
  if (btnLoad) btnLoad->SetActive(false);
  if (btnCheck) btnCheck->SetActive(false);
}

}  // namespace Oxbeam
