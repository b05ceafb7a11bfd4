// The settings pop-up: music and sound volumes with their on/off switches, the vibration switch,
// the text size, colour-blind-safe states and reduced motion, the language choice, and the marked
// spot whose repeated taps open the developer panel.
#pragma once

#include <memory>
#include <vector>

#include "core/LocalizationManager.h"
#include "core/UIPanelDatas.h"
#include "screens/ScreenPopup.h"

namespace keel {
class GameObject;
class Slider;
}  // namespace keel

namespace Oxbeam {

class LanguageItem;

class UISetting : public ScreenPopup {
 public:
  static constexpr const char* Name = "UISetting";
  // Taps on the music control beyond this many open the developer panel.
  static constexpr int kDeveloperTaps = 7;

  void OnInit(std::shared_ptr<UIPanelData> uiData) override;
  void OnOpen(std::shared_ptr<UIPanelData> uiData) override;
  void OnClose() override;
  void DoEvent(EventID eventID, const EventParams& param) override;
  void ClearUIComponents() override;

  void OnMusicChange(float value);
  void OnSoundChange(float value);
  void OnMusicClick();

  int GMClickTimes = 0;

 private:
  void BindSwitch(const char* onPath, const char* offPath, std::function<void()> flip);
  // Shows the on or the off button of every switch, and the sliders' values.
  void ShowState();
  void FillLanguages();
  void ChooseLanguage(LanguageCode language);
  void ChooseTextSize(int percent);

  std::shared_ptr<UISettingData> data_;
  keel::Slider* BgmNum = nullptr;
  keel::Slider* SoundNum = nullptr;
  keel::GameObject* btnMusicOn = nullptr;
  keel::GameObject* btnMusicOff = nullptr;
  keel::GameObject* btnSoundOn = nullptr;
  keel::GameObject* btnSoundOff = nullptr;
  keel::GameObject* btnVibrationOn = nullptr;
  keel::GameObject* btnVibrationOff = nullptr;
  keel::GameObject* btnColorSafeOn = nullptr;
  keel::GameObject* btnColorSafeOff = nullptr;
  keel::GameObject* btnReducedMotionOn = nullptr;
  keel::GameObject* btnReducedMotionOff = nullptr;
  // The text size choices, in the order of PlayerSettings::kTextSizes.
  std::vector<keel::GameObject*> textSizes_;
  keel::GameObject* languageList_ = nullptr;
  std::vector<LanguageItem*> languageItems_;
  // The sliders follow the switches without calling back into them.
  bool showing_ = false;
};

}  // namespace Oxbeam
