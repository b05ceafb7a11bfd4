// The developer panel: a scene component present from start-up that shows and hides its own
// panel body (not through the panel manager). It sets money, diamonds, the task position and the
// game speed, skips the guide and progression, switches advertisements between real and test
// mode, shows a frame-rate counter and the log console, hides the interface, hands the analytics
// file and the log to the developer, and clears the save (after asking).
#pragma once

#include <optional>
#include <string>

#include "core/TestConfig.h"
#include "engine/Component.h"
#include "engine/Vector.h"

namespace keel {
class GameObject;
class InputField;
class Slider;
class Text;
}  // namespace keel

namespace Oxbeam {

class UIGM : public keel::Component {
 public:
  static inline UIGM* Instance = nullptr;

  // The panel body comes from the layout "UI/UIGM.json", built under this object.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowGMPanel();
  void HideGMPanel();
  bool IsGMPanelShown() const;
  // The hidden entry button (fully transparent, but it takes taps).
  void ShowEntryButton(bool shown);

  // Commands, each bound to its control in the layout. The set commands read their text input;
  // text that is no number is refused, values outside their range are clamped, and both are
  // logged.
  void OnAdsClick();
  void OnFPSClick();
  void OnLogClick();
  void OnShowUIClick();
  void SetBigSize();
  void ResetSize();
  void SetMoney();
  void SetDiamond();
  void SetTaskID();
  void ChangeStateId();
  void OnSpeedChange(float value);
  void openMainUI();
  void skipyd();
  void SkipLv();
  void SkipShip();
  // The analytics file and the log leave the game: a browser downloads them; where the
  // front-end hands nothing over, the tip says where they lie.
  void OnDownloadClick();
  // Writes a problem report and says where it went.
  void ReportProblem();
  // Asks first: the question covers the panel until it is answered.
  void ClearData();
  // The answers: wipe the save and its backups and quit, or keep everything.
  void ConfirmClearData();
  void CancelClearData();
  bool IsClearConfirmShown() const;

  keel::GameObject* btnGM = nullptr;
  keel::GameObject* objLogTool = nullptr;
  keel::GameObject* objGMPanel = nullptr;
  keel::GameObject* Connect = nullptr;
  keel::GameObject* objClearConfirm = nullptr;
  keel::Text* txtFPS = nullptr;
  keel::Text* txtLog = nullptr;
  keel::Text* txtAds = nullptr;
  keel::Text* txtHideUI = nullptr;
  keel::Text* txtTaskID = nullptr;
  keel::Text* txtSpeed = nullptr;
  keel::Text* txtTips = nullptr;
  keel::Slider* speed = nullptr;
  keel::InputField* Money = nullptr;
  keel::InputField* Diamond = nullptr;
  keel::InputField* TaskID = nullptr;

  TestConfig _config;
  bool isShowFPS = false, isShowLog = false, isShowAds = false, isShowUI = true;
  keel::Color FPSColor{1, 0, 0, 1};
  float timePassed = 0;
  int FrameCount = 0;
  float FPS = 0;
  bool _needLockCameraTouch = false;

  static constexpr const char* kBody = "UIGM";

 private:
  void Bind(const char* path, void (UIGM::*command)());
  template <typename T>
  T* Part(const char* path) const;
  // The number typed into a field; nothing (with a log line and a tip) when it is no number, or
  // no whole number where one is needed.
  std::optional<double> ReadNumber(keel::InputField* field, const char* what, bool whole);
  // value kept within [low, high], with a log line when it had to move.
  double Clamp(double value, double low, double high, const char* what);
  void Tip(const std::string& text);
  void RefreshSwitchLabels();
  void RefreshTaskLabel();
  void RefreshSpeedLabel();
  void ShowInterface(bool shown);
  void CountFrame(float deltaTime);

  keel::Text* fpsCounter_ = nullptr;
};

}  // namespace Oxbeam
