// Settings: every switch shows the state it would change, the volumes, the display settings and
// the language are kept across runs, and the music control counts taps towards the developer
// panel.
#include "screens/UISetting.h"

#include "core/AudioManager.h"
#include "core/GameDataManager.h"
#include "core/GameEntry.h"
#include "core/PlayerSettings.h"
#include "core/PoolManager.h"
#include "core/UserData.h"
#include "core/Util.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UISystem.h"
#include "screens/LanguageItem.h"
#include "screens/SaveTransferUI.h"
#include "screens/UIGM.h"

namespace Oxbeam {
namespace {
// Looks up a component on a widget that may be absent: a null object gives null instead of a
// crash, which is why OnInit and ShowState test the sliders before using them.
template <typename T>
T* Part(keel::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Accepts null, so ShowState can run over a layout that lacks some of the switch buttons.
void Show(keel::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ButtonSound() {
  GameEntry::Audio()->PlaySound("TX_Sn_button");
}

// Builds the widget path for one text size, so 120 would give "Bg/TextSize/btnText120". OnInit
// uses it both to find the button and to bind its tap, which keeps the two on the same widget.
std::string TextSizePath(int percent) {
  return "Bg/TextSize/btnText" + std::to_string(percent);
}

// A choice among several: the chosen one is green and ticked, the others grey.
void ShowChoice(keel::GameObject* button, bool chosen) {
  if (!button) return;
  if (auto* image = button->GetComponent<keel::Image>())
    image->SetSprite(
        keel::Engine::Current().GetUI().FindSprite(chosen ? "Img_btn_green" : "Img_btn_grey"));
  // The tick is optional and independent of the image: a button without a "Chosen" child still
  // changes its sprite.
  if (keel::GameObject* tick = button->Find("Chosen")) tick->SetActive(chosen);
}

// An on/off switch over a volume: on is any volume above 0. Switching off mutes whatever the
// slider says; switching on goes back to full volume.
void FlipVolume(float volume, void (AudioManager::*toggle)(), void (AudioManager::*set)(float)) {
  AudioManager* audio = GameEntry::Audio();
  // Only a volume strictly between 0 and 1 is set to 0 here; exactly 0 or 1 goes to the overload
  // without arguments. At 0.4 the call is set(0), at 0 or 1 it is toggle(). Callers pass the same
  // overloaded name twice, and the parameter types pick the right overload for each.
  if (volume > 0 && volume < 1)
    (audio->*set)(0);
  else
    (audio->*toggle)();
}
}  // namespace

void UISetting::OnInit(std::shared_ptr<UIPanelData> uiData) {
  ScreenPopup::OnInit(uiData);
  data_ = BindData<UISettingData>(uiData);
  BgmNum = Part<keel::Slider>(Widget("Bg/Music/BgmNum"));
  SoundNum = Part<keel::Slider>(Widget("Bg/Sound/SoundNum"));
  btnMusicOn = Widget("Bg/Music/btnMusicOn");
  btnMusicOff = Widget("Bg/Music/btnMusicOff");
  btnSoundOn = Widget("Bg/Sound/btnSoundOn");
  btnSoundOff = Widget("Bg/Sound/btnSoundOff");
  btnVibrationOn = Widget("Bg/Vibration/btnVibrationOn");
  btnVibrationOff = Widget("Bg/Vibration/btnVibrationOff");
  btnColorSafeOn = Widget("Bg/ColorSafe/btnColorSafeOn");
  btnColorSafeOff = Widget("Bg/ColorSafe/btnColorSafeOff");
  btnReducedMotionOn = Widget("Bg/ReducedMotion/btnReducedMotionOn");
  btnReducedMotionOff = Widget("Bg/ReducedMotion/btnReducedMotionOff");
  languageList_ = Widget("Bg/Languages");
  // Emptied first so that a repeated OnInit doesn't append a second set: ShowState matches entry i
  // of this list with kTextSizes[i].
  textSizes_.clear();
  for (int percent : PlayerSettings::kTextSizes) {
    // Pushed without a null check on purpose of position: skipping an entry would shift the later
    // ones against kTextSizes, and ShowChoice ignores null.
    textSizes_.push_back(Widget(TextSizePath(percent)));
    OnClick(TextSizePath(percent), [this, percent] { ChooseTextSize(percent); });
  }

  if (BgmNum) BgmNum->onValueChanged.AddListener([this](float v) { OnMusicChange(v); });
  if (SoundNum) SoundNum->onValueChanged.AddListener([this](float v) { OnSoundChange(v); });
  OnClick("Bg/Music/MusicIcon", [this] { OnMusicClick(); });
  OnClick("Bg/btnClose", [this] { Close(); });
  // Moving the save and telling us of a problem open a pop-up of their own above the settings.
  OnClick("Bg/Transfer/btnExportSave", [] { SaveTransferUI::Open(SaveTransferUI::Mode::Export); });
  OnClick("Bg/Transfer/btnImportSave", [] { SaveTransferUI::Open(SaveTransferUI::Mode::Import); });
  OnClick("Bg/Transfer/btnReport", [] { SaveTransferUI::Open(SaveTransferUI::Mode::Report); });

  AudioManager* audio = GameEntry::Audio();
  BindSwitch("Bg/Music/btnMusicOn", "Bg/Music/btnMusicOff", [audio] {
    FlipVolume(audio->BGMVolume(), &AudioManager::SetBGMVolume, &AudioManager::SetBGMVolume);
  });
  BindSwitch("Bg/Sound/btnSoundOn", "Bg/Sound/btnSoundOff", [audio] {
    FlipVolume(audio->SoundVolume(), &AudioManager::SetSoundVolume, &AudioManager::SetSoundVolume);
  });
  BindSwitch("Bg/Vibration/btnVibrationOn", "Bg/Vibration/btnVibrationOff", [] {
    Util* util = GameEntry::Util();
    util->SetIsEnableVibrate(!util->IsEnableVibrate());
    util->Vibrate(VibrateType::Tap);  // a switched-on vibration answers at once
  });
  BindSwitch("Bg/ColorSafe/btnColorSafeOn", "Bg/ColorSafe/btnColorSafeOff",
             [] { PlayerSettings::SetColorSafe(!PlayerSettings::ColorSafe()); });
  BindSwitch("Bg/ReducedMotion/btnReducedMotionOn", "Bg/ReducedMotion/btnReducedMotionOff",
             [] { PlayerSettings::SetReducedMotion(!PlayerSettings::ReducedMotion()); });
}

void UISetting::ChooseTextSize(int percent) {
  ButtonSound();
  PlayerSettings::SetTextSize(percent);
  ShowState();
}

// Binds the same action to both buttons of a pair, since ShowState leaves just one of them
// visible. The flip must run before ShowState, which reads the new state back from its owner; no
// switch state is held in this class. Each listener keeps its own copy of flip, so the caller's
// function object need not outlive this call.
void UISetting::BindSwitch(const char* onPath, const char* offPath, std::function<void()> flip) {
  for (const char* path : {onPath, offPath})
    OnClick(path, [this, flip] {
      ButtonSound();
      flip();
      ShowState();
    });
}

void UISetting::OnOpen(std::shared_ptr<UIPanelData> uiData) {
  ScreenPopup::OnOpen(uiData);
  // Taps count within one opening only; closing and reopening the settings starts again from zero.
  GMClickTimes = 0;
  ShowState();
  FillLanguages();
}

void UISetting::ShowState() {
  AudioManager* audio = GameEntry::Audio();
  float music = audio->BGMVolume(), sound = audio->SoundVolume();
  // While this flag is set, OnMusicChange and OnSoundChange return at once. Without it, a change
  // reported by SetValue would write the volume again and re-enter ShowState. It has to cover both
  // SetValue calls.
  showing_ = true;
  if (BgmNum) BgmNum->SetValue(music);
  if (SoundNum) SoundNum->SetValue(sound);
  showing_ = false;
  // The tests for each pair are complementary, so one button shows and the other hides. A volume
  // of 0.01 still counts as on.
  Show(btnMusicOn, music > 0);
  Show(btnMusicOff, music <= 0);
  Show(btnSoundOn, sound > 0);
  Show(btnSoundOff, sound <= 0);
  bool vibrate = GameEntry::Util()->IsEnableVibrate();
  Show(btnVibrationOn, vibrate);
  Show(btnVibrationOff, !vibrate);
  bool safe = PlayerSettings::ColorSafe(), calm = PlayerSettings::ReducedMotion();
  Show(btnColorSafeOn, safe);
  Show(btnColorSafeOff, !safe);
  Show(btnReducedMotionOn, calm);
  Show(btnReducedMotionOff, !calm);
  int textSize = PlayerSettings::TextSize();
  for (std::size_t i = 0; i < textSizes_.size(); ++i)
    ShowChoice(textSizes_[i], PlayerSettings::kTextSizes[i] == textSize);
}

// Handles a slider moved by the player. Calling ShowState afterwards lets the on/off buttons
// follow, for instance when the slider is dragged down to 0.
void UISetting::OnMusicChange(float value) {
  if (showing_) return;
  GameEntry::Audio()->SetBGMVolume(value);
  ShowState();
}

void UISetting::OnSoundChange(float value) {
  if (showing_) return;
  GameEntry::Audio()->SetSoundVolume(value);
  ShowState();
}

void UISetting::OnMusicClick() {
  ++GMClickTimes;
  // With kDeveloperTaps at 7, taps 1 to 7 return here and the eighth opens the panel. The count
  // isn't reset afterwards, so further taps in the same opening show it again.
  if (GMClickTimes <= kDeveloperTaps) return;
  if (UIGM* gm = UIGM::Instance) {
    gm->ShowGMPanel();
    gm->ShowEntryButton(true);
  } else {
    keel::Log::Warning("开发者面板不在场景中");
  }
}

// Appends one pooled item per language to languageItems_ without clearing the list, so it relies
// on OnClose having emptied it since the last opening.
void UISetting::FillLanguages() {
  if (!languageList_) return;
  // The current language goes through ChoiceFor first, so that the code compared below is one
  // taken from a choice, like those of the items.
  LanguageCode current =
      LocalizationManager::ChoiceFor(GameEntry::Localization()->curLanguage).code;
  for (const LocalizationManager::Choice& choice : LocalizationManager::Choices()) {
    auto* item = GameEntry::Pool()->CreateObj<LanguageItem>(LanguageItem::PoolName, languageList_);
    if (!item) return;  // the pool logged the missing template
    item->Init(choice, [this](LanguageCode code) { ChooseLanguage(code); });
    item->SetChosen(choice.code == current);
    // Kept so that DoEvent can move the mark and OnClose can return the item to the pool.
    languageItems_.push_back(item);
  }
}

void UISetting::ChooseLanguage(LanguageCode language) {
  ButtonSound();
  // Picking the current language is ignored only once a language is stored in the save. Before
  // that, the tap still reaches ChangeLanguage even though the language on screen is the same.
  if (LocalizationManager::ChoiceFor(GameEntry::Localization()->curLanguage).code == language &&
      GameEntry::GameData()->HasKey(UserData::Language))
    return;
  GameEntry::Localization()->ChangeLanguage(language);
}

void UISetting::DoEvent(EventID eventID, const EventParams& param) {
  (void)param;
  // ChooseLanguage doesn't touch the marks itself; they move here, when the change is announced,
  // so they also follow a change made elsewhere.
  if (eventID != EventID::LanguageChanged) return;
  LanguageCode current =
      LocalizationManager::ChoiceFor(GameEntry::Localization()->curLanguage).code;
  for (LanguageItem* item : languageItems_) item->SetChosen(item->Code() == current);
}

void UISetting::OnClose() {
  ScreenPopup::OnClose();
  // Items are recycled before the list is cleared, because these pointers are what this class uses
  // to reach them. The empty list also keeps a later LanguageChanged from touching items already
  // handed back.
  for (LanguageItem* item : languageItems_) item->RecycleSelf();
  languageItems_.clear();
}

// Drops the widget pointers without recycling the language items, which is left to OnClose.
// Afterwards ShowState finds only nulls and an empty text size list, and skips them.
void UISetting::ClearUIComponents() {
  ScreenPopup::ClearUIComponents();
  BgmNum = SoundNum = nullptr;
  btnMusicOn = btnMusicOff = btnSoundOn = btnSoundOff = btnVibrationOn = btnVibrationOff = nullptr;
  btnColorSafeOn = btnColorSafeOff = btnReducedMotionOn = btnReducedMotionOff = nullptr;
  textSizes_.clear();
  languageList_ = nullptr;
  languageItems_.clear();
}

}  // namespace Oxbeam
