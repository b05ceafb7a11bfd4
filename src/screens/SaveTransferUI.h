// The pop-up behind the settings' "Export save", "Import save" and "Report a problem": it
// says where an export or a report went, and for an import takes a path (typed, or a file
// dropped on the window), shows what the save holds and asks once before it is loaded.
#pragma once

#include <memory>
#include <string>

#include "screens/SaveTransfer.h"
#include "screens/ScreenPopup.h"

namespace keel {
class GameObject;
class InputField;
}  // namespace keel

namespace Oxbeam {

class SaveTransferUIData : public UIPanelData {
 public:
  enum class Mode { Export, Import, Report };
  Mode mode = Mode::Import;
  std::string path;  // Import: a file to look at at once (one dropped on the window)
};

class SaveTransferUI : public ScreenPopup {
 public:
  static constexpr const char* Name = "SaveTransferUI";
  using Mode = SaveTransferUIData::Mode;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;

  static void Open(Mode mode, const std::string& path = "");
  // A file dropped on the window: the import panel opens on it (on top of what is open, once
  // the main screen is up; before, the drop is logged and left).
  static void OfferImport(const std::string& path);

  // A path as a panel shows it: its folder on one line and the file's name on the next, so a
  // long path (which has no spaces to wrap at) stays inside the panel.
  static std::string ShownPath(const std::filesystem::path& file);

  void ExportNow();
  void ReportNow();
  void CheckFile();
  void LoadFile();

 private:
  void Say(const std::string& text);
  void ShowImportInput(bool shown);
  std::string Text(const std::string& key) const;

  std::shared_ptr<SaveTransferUIData> data_;
  keel::InputField* PathField = nullptr;
  keel::GameObject* btnCheck = nullptr;
  keel::GameObject* btnLoad = nullptr;
  std::string checked_;  // the export the preview shows, loaded by btnLoad
  bool loading_ = false;
};

}  // namespace Oxbeam
